#include "ResultsFile.h"

#include "FileBytes.h"
#include "RecordingLockLayer.h"
#include "ResultsLockedFile.h"
#include "SharedState.h"
#include "TestDoubles.h"
#include "WriterRecord.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<QProcess> startHelper(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(APPEND_HELPER), arguments);
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

// What a results file holds, record by record: the sequence numbers of each writer in file
// order, and the number of records that are not whole records of any writer.
struct Census {
    std::map<int, std::vector<int>> sequences;
    int damaged = 0;
};

Census takeCensus(const QByteArray& bytes) {
    Census census;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qsizetype at = 0; at + qsizetype(RecordSize) <= bytes.size(); at += RecordSize) {
        if (const auto identity = writerOf(data + at))
            census.sequences[identity->first].push_back(identity->second);
        else
            ++census.damaged;
    }
    return census;
}

std::vector<int> upTo(int count) {
    std::vector<int> all(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
    return all;
}

void waitUntilLocked(QProcess& holder) {
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "the holder did not say it has the lock within 10 s";
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("locked"));
}

// Exit code of the helper's single try for the lock: 0 when it got it, 5 when it is taken.
int tryLockFromAnotherProcess(const QString& path) {
    auto probe = startHelper({"try-lock", path});
    if (!probe->waitForFinished(10000)) return -1;
    return probe->exitCode();
}

TEST(ConcurrentAppend, SixteenWritersAtOnceLoseAndTearNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.qzr");
    constexpr int writers = 16, perWriter = 500;

    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 1; w <= writers; ++w)
        processes.push_back(startHelper({"append", path, QString::number(w), QString::number(perWriter)}));
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0);
    }

    const QByteArray bytes = readIfPresent(path);
    ASSERT_EQ(bytes.size(), qsizetype(writers) * perWriter * qsizetype(RecordSize));
    const Census census = takeCensus(bytes);
    EXPECT_EQ(census.damaged, 0);
    ASSERT_EQ(census.sequences.size(), std::size_t(writers));
    for (const auto& [writer, sequences] : census.sequences)
        EXPECT_EQ(sequences, upTo(perWriter)) << "writer " << writer;
}

TEST(ConcurrentAppend, WriterKilledMidRunLeavesTheOthersWholeAndAligned) {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.qzr");
    constexpr int survivors = 4, perSurvivor = 300, victim = 99;

    auto killed = startHelper({"append", path, QString::number(victim), "1000000"});
    const QDeadlineTimer deadline(30000);
    while (QFile(path).size() < qint64(20 * RecordSize)) {
        ASSERT_FALSE(deadline.hasExpired()) << "the writer to be killed wrote fewer than 20 records in 30 s";
        QThread::msleep(2);
    }
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 1; w <= survivors; ++w)
        processes.push_back(startHelper({"append", path, QString::number(w), QString::number(perSurvivor)}));
    QThread::msleep(20);
    killed->kill();  // SIGKILL, wherever it is
    killed->waitForFinished();
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0);
    }

    const QByteArray bytes = readIfPresent(path);
    EXPECT_EQ(bytes.size() % qsizetype(RecordSize), 0) << "later appends write over a torn record";
    Census census = takeCensus(bytes);
    EXPECT_LE(census.damaged, 1) << "only the record the victim was writing may be torn, and only last";
    for (int w = 1; w <= survivors; ++w) EXPECT_EQ(census.sequences[w], upTo(perSurvivor)) << w;
    const std::vector<int>& victimRecords = census.sequences[victim];
    EXPECT_EQ(victimRecords, upTo(int(victimRecords.size())));
}

TEST(ConcurrentAppend, FailedWriteTakesBackThePartThatReachedTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.qzr");
    {
        auto file = LockedResultsFile::open(path);
        ASSERT_TRUE(file && file->append(writerRecord(7, 0)));
    }
    const QByteArray before = readIfPresent(path);

    // Room for part of a record only: the write comes up short, then fails.
    auto capped = startHelper({"append-capped", path, QString::number(RecordSize + 1000)});
    ASSERT_TRUE(capped->waitForFinished(10000));

    EXPECT_EQ(capped->exitCode(), 3) << "the append reports its failure";
    EXPECT_EQ(readIfPresent(path), before);
}

class LockedSharedFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingNotices notices;
    ScopedNotices noticesInstalled{notices};
    QString sharedFile = dir.filePath("07.12.2026.qzr");
    QString localFile = dir.filePath("local.qzr");

    void SetUp() override {
        SharedState& s = Shared();
        s = SharedState();
        s.TodayText = "07.12.2026";
        s.ResultsFilePath = dir.path() + "/";
        s.LocalResultsFile = localFile;
        s.QuestionCount = 5;
    }
};

// The holder lets go while the save waits for the lock: the wait has kept messages flowing, and
// the record goes in without the notice.
TEST_F(LockedSharedFile, ReleasedWhileTheSaveWaitsIsWrittenAndMessagesFlowMeanwhile) {
    auto holder = startHelper({"hold", sharedFile, "600000"});
    waitUntilLocked(*holder);
    RecordingLockLayer layer;
    ScopedLockLayer layerInstalled{layer};
    bool sawTheWait = false;
    QTimer::singleShot(0, [&] {
        sawTheWait = readIfPresent(sharedFile).isEmpty();
        holder->kill();
        holder->waitForFinished();
    });

    SaveResults2File();

    EXPECT_TRUE(sawTheWait) << "no message was processed while the save waited for the lock";
    EXPECT_EQ(layer.calls.first(), "lock HeldByAnother");
    EXPECT_TRUE(notices.notices.isEmpty());
    EXPECT_EQ(readIfPresent(sharedFile).size(), qsizetype(RecordSize));
}

// The wait of 50 ms after a successful append runs without the lock, so another workstation can
// append then.
TEST_F(LockedSharedFile, AnotherWriterGetsTheLockDuringTheWaitAfterAnAppend) {
    int probe = -2;
    // The size is taken without opening the file: closing any descriptor of a file drops every
    // lock this process holds on it, which would hide a lock held too long.
    QTimer::singleShot(0, [&] {
        if (QFileInfo(sharedFile).size() == qint64(RecordSize)) probe = tryLockFromAnotherProcess(sharedFile);
    });

    SaveResults2File();

    EXPECT_EQ(probe, 0) << "-2: the wait came before the append; 5: the lock was still held; -1: no answer";
    EXPECT_TRUE(notices.notices.isEmpty());
}

TEST_F(LockedSharedFile, HeldLongerThanAllAttemptsGivesTheNoticeAndTheLocalFileIsWritten) {
    FakeClock clock;
    ScopedClock clockInstalled{clock};
    auto holder = startHelper({"hold", sharedFile, "600000"});
    waitUntilLocked(*holder);
    const std::int64_t before = clock.monotonic;

    SaveResults2File();

    EXPECT_GE(clock.monotonic - before, 10000) << "the attempts waited about 10 s in all";
    EXPECT_EQ(notices.notices, QStringList{QStringLiteral("Не удалось сохранить результаты в файл")});
    EXPECT_EQ(readIfPresent(sharedFile).size(), 0);
    EXPECT_EQ(readIfPresent(localFile).size(), qsizetype(RecordSize));
    holder->kill();
    holder->waitForFinished();
}

// The lock comes while the save waits for it on its own thread: the record goes in, and the
// lock ends with the save.
TEST_F(LockedSharedFile, ReleasedWhileTheSaveWaitsOnItsThreadIsWrittenAndTheLockEndsWithTheSave) {
    if (!SystemLockLayer().canWait()) GTEST_SKIP() << "this system's locks are only tried";
    auto holder = startHelper({"hold", sharedFile, "600000"});
    waitUntilLocked(*holder);
    QTimer::singleShot(200, [&] {
        holder->kill();
        holder->waitForFinished();
    });
    SaveResults2File();

    EXPECT_TRUE(notices.notices.isEmpty());
    EXPECT_EQ(readAll(sharedFile).size(), qsizetype(RecordSize));
    EXPECT_EQ(tryLockFromAnotherProcess(sharedFile), 0) << "the lock outlived the save";
}

// A wait left behind at the deadline may get the lock later: it lets it go at once, so the
// file is not locked for ever by a save that has given up.
TEST_F(LockedSharedFile, WaitLeftAtTheDeadlineLetsTheLockGoWhenItComes) {
    if (!SystemLockLayer().canWait()) GTEST_SKIP() << "this system's locks are only tried";
    auto holder = startHelper({"hold", sharedFile, "600000"});
    waitUntilLocked(*holder);
    auto file = LockedResultsFile::open(sharedFile);
    ASSERT_TRUE(file);
    {
        FakeClock clock;
        clock.stepPerTickRead = 100;
        ScopedClock clockInstalled{clock};
        EXPECT_EQ(file->lockWithin(1000), LockOutcome::HeldByAnother);
    }
    file.reset();
    holder->kill();
    holder->waitForFinished();

    QDeadlineTimer deadline(10000);
    int probe = 5;
    while (probe == 5 && !deadline.hasExpired()) {
        probe = tryLockFromAnotherProcess(sharedFile);
        if (probe == 5) QThread::msleep(20);
    }
    EXPECT_EQ(probe, 0) << "5: the abandoned wait kept the lock";
}

}  // namespace
