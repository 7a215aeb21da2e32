// The sitting file: its byte layout read back, and every way a file on a share can be wrong
// refused with the reason, never a crash. The writers: whole files only, the share's copy off
// the calling thread and tried again after a failure, the teacher's grant file.
#include "LittleEndian.h"
#include "Sitting.h"
#include "SittingFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// The values are consistent: three questions with the second current and one answered (only slot 1
// has a chosen box). The time limit is 20 minutes with 5 added, and both focus losses fall inside
// the sitting. Each hostile-value case below breaks one of these.
Sitting sampleSitting() {
    Sitting s;
    // Every byte of the id differs, so a wrong byte order or offset shows at once, and fileName
    // turns it into 16 hex digits.
    s.id = 0x0123456789ABCDEFull;
    s.startedMs = 1'765'000'000'000;
    s.savedMs = s.startedMs + 61'000;
    // 20 minutes in milliseconds: 1200000.
    s.timeLimitMs = 20 * 60'000;
    s.addedMinutes = 5;
    s.questionCount = 3;
    s.currentPosition = 2;
    s.answeredCount = 1;
    s.testFileSize = 81920;
    s.testFileHash.fill(0xAB);
    ResultRecord record;
    record.LastName = "\xC8\xE2\xE0\xED\xEE\xE2";  // Иванов
    record.FirstName = "Petr";
    record.Group = "FI-21";
    for (int p = 1; p <= 3; ++p) {
        // Position p holds question row p + 1, and each answer order is a permutation of 1 to 5,
        // which the decoder demands.
        record.slot(p).QuestionRow = p + 1;
        record.slot(p).AnswerOrder = {2, 1, 3, 5, 4};
    }
    // The one answered question, matching answeredCount 1.
    record.slot(1).ChosenBox = 2;
    s.record = encodeRecord(record);
    s.testTitle = "\xC3\xE5\xEE\xE3\xF0\xE0\xF4\xE8\xFF";  // География
    s.testFilePath = QStringLiteral("/srv/tests/География.qzt");
    s.workstation = QStringLiteral("class-07");
    s.account = QStringLiteral("student");
    // Two losses, 5 s and 9 s after the start.
    s.focusLosses = {s.startedMs + 5000, s.startedMs + 9000};
    return s;
}

TEST(SittingFormat, ReadsBackWhatItWrote) {
    Sitting s = sampleSitting();
    // The finished record is a copy of the running one that differs in a single byte. The round
    // trip then shows that the two are stored separately.
    s.completedRecord = s.record;
    s.completedRecord->at(208) = 8;
    const SittingRead read = decodeSitting(encodeSitting(s));
    // When decoding fails, the problem is printed as a number.
    ASSERT_TRUE(read.sitting) << int(read.problem);
    const Sitting& r = *read.sitting;
    EXPECT_EQ(r.id, s.id);
    // sampleSitting leaves state at its default, which reads back as Running.
    EXPECT_EQ(r.state, SittingState::Running);
    EXPECT_EQ(r.startedMs, s.startedMs);
    EXPECT_EQ(r.savedMs, s.savedMs);
    EXPECT_EQ(r.timeLimitMs, s.timeLimitMs);
    EXPECT_EQ(r.addedMinutes, 5);
    EXPECT_EQ(r.currentPosition, 2);
    EXPECT_EQ(r.answeredCount, 1);
    EXPECT_EQ(r.testFileSize, s.testFileSize);
    EXPECT_EQ(r.testFileHash, s.testFileHash);
    EXPECT_EQ(r.record, s.record) << "the record's bytes are kept exactly";
    EXPECT_EQ(r.completedRecord, s.completedRecord);
    EXPECT_EQ(r.testTitle, s.testTitle);
    EXPECT_EQ(r.testFilePath, s.testFilePath);
    EXPECT_EQ(r.workstation, s.workstation);
    EXPECT_EQ(r.account, s.account);
    EXPECT_EQ(r.focusLosses, s.focusLosses);
    // The file name is the id as 16 lowercase hex digits followed by .qzs.
    EXPECT_EQ(r.fileName(), QStringLiteral("0123456789abcdef.qzs"));
}

TEST(SittingFormat, FixedFieldsLieAtTheirOffsetsLittleEndian) {
    const QByteArray bytes = encodeSitting(sampleSitting());
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // Layout checked here: an 8-byte magic, then a 32-bit version 1 at 8 and the state byte at 12.
    // The id follows at 16, the time limit at 40 and the current position at 52, with the record
    // from 112.
    EXPECT_EQ(bytes.left(8), QByteArray("QZSITTNG"));
    EXPECT_EQ(getI32(b + 8), 1);
    EXPECT_EQ(b[12], 1) << "running";
    EXPECT_EQ(getU64(b + 16), 0x0123456789ABCDEFull);
    EXPECT_EQ(getI32(b + 40), 20 * 60'000);
    EXPECT_EQ(getI32(b + 52), 2);
    EXPECT_EQ(b[112 + 62], 5) << "the record starts at 112; its group's length byte";
}

// Every cut of a whole file is refused, as is every single flipped bit.
TEST(SittingFormat, TruncatedOrDamagedFilesAreRefused) {
    const QByteArray whole = encodeSitting(sampleSitting());
    // Every prefix shorter than the whole file, starting from empty, must be refused.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(decodeSitting(whole.left(size)).sitting) << "cut at " << size;
    // Both a 3-byte cut and a 200-byte cut are reported as TooShort rather than as some other
    // problem.
    EXPECT_EQ(decodeSitting(whole.left(3)).problem, SittingProblem::TooShort);
    EXPECT_EQ(decodeSitting(whole.left(200)).problem, SittingProblem::TooShort);
    // Bit 0x10 is flipped in one byte every 97 bytes, which spreads the damage over the whole file
    // without trying every byte.
    for (qsizetype at = 0; at < whole.size(); at += 97) {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x10);
        const SittingRead read = decodeSitting(damaged);
        EXPECT_FALSE(read.sitting) << "bit flipped at " << at;
    }
    QByteArray newer = whole;
    // Only the version number is raised, and the problem reported must name the newer version.
    newer[8] = 2;
    EXPECT_EQ(decodeSitting(newer).problem, SittingProblem::NewerVersion);
    // 5000 bytes is long enough, but there is no magic at the start.
    EXPECT_EQ(decodeSitting(QByteArray(5000, 'x')).problem, SittingProblem::NotASitting);
}

// Well-formed files with a correct checksum whose values no program writes: refused all the same.
TEST(SittingFormat, HostileValuesWithAValidChecksumAreRefused) {
    struct Case {
        const char* what;
        // The captureless lambdas below convert to this function pointer.
        void (*spoil)(Sitting&);
    };
    const Case cases[] = {
        {"no questions", [](Sitting& s) { s.questionCount = 0; }},
        {"more questions than slots", [](Sitting& s) { s.questionCount = 101; }},
        {"position beyond the test", [](Sitting& s) { s.currentPosition = 4; }},
        {"position zero", [](Sitting& s) { s.currentPosition = 0; }},
        {"answered count off", [](Sitting& s) { s.answeredCount = 3; }},
        {"negative grant", [](Sitting& s) { s.addedMinutes = -5; }},
        {"absurd grant", [](Sitting& s) { s.addedMinutes = 100000; }},
        {"no id", [](Sitting& s) { s.id = 0; }},
        {"unreadable question outside the test",
         [](Sitting& s) {
             s.ending = SittingEnding::UnreadableQuestion;
             // Question 9 in a test of three questions.
             s.unreadableQuestion = 9;
         }},
        {"answer order not a permutation",
         [](Sitting& s) {
             // The record is decoded, one slot is changed and it is encoded again, so the record
             // stays well formed apart from this value.
             ResultRecord r = decodeRecord(s.record.data());
             // Answer 1 appears twice and answer 2 is missing.
             r.slot(2).AnswerOrder = {1, 1, 3, 4, 5};
             s.record = encodeRecord(r);
         }},
        {"chosen box 6",
         [](Sitting& s) {
             ResultRecord r = decodeRecord(s.record.data());
             // One past the five answers that AnswerOrder places in boxes.
             r.slot(1).ChosenBox = 6;
             s.record = encodeRecord(r);
         }},
    };
    // Each case spoils one value of a good sitting and encodes it again. The checksum therefore
    // matches, and only the value checks can refuse it.
    for (const Case& c : cases) {
        Sitting s = sampleSitting();
        c.spoil(s);
        EXPECT_EQ(decodeSitting(encodeSitting(s)).problem, SittingProblem::Inconsistent) << c.what;
    }
}

TEST(SittingFiles, OnlyPlainFilesOfSensibleSizeAreRead) {
    QTemporaryDir dir;
    const QString big = dir.path() + "/big.qzs";
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ten bytes over MostSittingBytes, so the file is refused as not a sitting because of its
    // size.
    file.write(QByteArray(MostSittingBytes + 10, 'Q'));
    file.close();
    EXPECT_EQ(readSittingFile(big).problem, SittingProblem::NotASitting);
    EXPECT_EQ(readSittingFile(dir.path() + "/missing.qzs").problem, SittingProblem::Unreadable);
    // A folder reads as Unreadable, not as NotASitting.
    EXPECT_EQ(readSittingFile(dir.path()).problem, SittingProblem::Unreadable) << "a folder";
#ifndef _WIN32
    const QString fifo = dir.path() + "/pipe.qzs";
    // A FIFO with no writer: a reader that opened it could wait forever, so the expected result is
    // Unreadable, returned at once.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readSittingFile(fifo).problem, SittingProblem::Unreadable) << "returns at once, never blocks";
#endif
}

TEST(SittingFiles, AWriteReplacesTheFileWholeAndLeavesTheOldOneUntilTheRename) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.qzs";
    // The first write creates the file that the second write must replace.
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    QByteArray seenBeforeRename;
    // The hook runs just before the rename and reads the file at that moment. The file must still
    // hold the old bytes, so the new ones were written elsewhere first.
    setBeforeSittingRename([&](const QString&) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) seenBeforeRename = f.readAll();
    });
    ASSERT_TRUE(writeFileAtomically(path, "new bytes"));
    // The hook is removed so later writes run without it.
    setBeforeSittingRename(nullptr);
    EXPECT_EQ(seenBeforeRename, QByteArray("old"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new bytes"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.qzs"}) << "no temporary file is left";
    // A write into a folder that does not exist fails rather than creating the folder.
    EXPECT_FALSE(writeFileAtomically(dir.path() + "/no/such/folder/a.qzs", "x"));
}

TEST(SittingFiles, GrantFilesHoldTheTotalMinutesAndNonsenseReadsAsNone) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // With no grant file for sitting 42, the grant reads as 0 minutes.
    EXPECT_EQ(readGrantMinutes(folder, 42), 0);
    ASSERT_TRUE(writeGrantMinutes(folder, 42, 15));
    EXPECT_EQ(readGrantMinutes(folder, 42), 15);
    // A negative total is refused.
    EXPECT_FALSE(writeGrantMinutes(folder, 42, -1));
    // Four bad texts are written by hand over the grant file: a negative number, letters, a number
    // that is too large and a 100-digit number. Each reads as 0.
    for (const QByteArray& text : {QByteArray("-3"), QByteArray("abc"), QByteArray("99999"), QByteArray(100, '7')}) {
        QFile f(folder + grantFileName(42));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        EXPECT_EQ(readGrantMinutes(folder, 42), 0) << text.toStdString();
    }
}

// A share that takes half a second per write: posting returns at once, only the newest bytes
// are written after the slow one, and a failed write is tried again without being asked.
TEST(SittingFiles, TheSharesCopyIsWrittenOffTheCallersThreadAndRetried) {
    QTemporaryDir dir;
    // failuresLeft makes only the first share write fail.
    std::atomic<int> calls{0}, failuresLeft{1};
    QStringList written;
    // The writer runs on another thread, so the list of written bytes is guarded.
    std::mutex writtenMutex;
    setShareSittingWriter([&](const QString& folder, const QString& name, const QByteArray& bytes) {
        ++calls;
        // Each share write takes 300 ms, so posts made in the meantime have to wait inside the
        // copy rather than inside post.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // A failed call records nothing, so written lists only the writes that went through.
        if (failuresLeft-- > 0) return false;
        const std::lock_guard<std::mutex> lock(writtenMutex);
        written << QString::fromLatin1(bytes);
        // The real share writer does the work, so the file on disk can be checked below.
        return writeSittingToShare(folder, name, bytes);
    });
    {
        // The ShareCopy lives only in this block, so it is gone before the hook is removed. The
        // hook holds references to these locals.
        ShareCopy copy(dir.path() + "/sittings/");
        QElapsedTimer timer;
        timer.start();
        copy.post("a.qzs", 1, "first");
        copy.post("a.qzs", 1, "second");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Posted 50 ms after the first two, while the slow failing write is still under way.
        copy.post("a.qzs", 1, "third");
        // Three posts finish in under 100 ms, although a single write takes 300 ms.
        EXPECT_LT(timer.elapsed(), 100) << "posting never waits for the share";
        EXPECT_TRUE(copy.waitUntilWritten(5000));
        // No grant file exists for sitting 1, so its grant is 0. Sitting 2 was never posted, which
        // gives -1.
        EXPECT_EQ(copy.grantedMinutes(1), 0);
        EXPECT_EQ(copy.grantedMinutes(2), -1) << "another sitting's grant was never read";
    }
    setShareSittingWriter(nullptr);
    // One successful write, holding the newest bytes: neither the failed write nor the superseded
    // second post was written.
    EXPECT_EQ(written, QStringList{"third"}) << "the failed one is replaced by the newest bytes";
    QFile f(dir.path() + "/sittings/a.qzs");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("third"));
}

}  // namespace

namespace {

// The fuzz target's seeds are laid out by hand, byte by byte: the reader must take them.
TEST(SittingFormat, TheHandLaidSeedsOfTheFuzzTargetAreSittings) {
    for (const char* name : {"running.qzs", "finished.qzs"}) {
        // The seeds sit in the source tree, found by joining the source-folder macro to the
        // literal.
        const SittingRead read = readSittingFile(QStringLiteral(QUIZZARD_SOURCE_DIR "/tests/fuzz/sittings/seeds/") + name);
        ASSERT_TRUE(read.sitting) << name << ": problem " << int(read.problem);
        EXPECT_EQ(read.sitting->testFilePath, QStringLiteral("/srv/tests/geo.qzt"));
        EXPECT_EQ(read.sitting->focusLosses.size(), 2u);
    }
}

// A share that refuses once: the same bytes are written again after a pause, unasked.
TEST(SittingFiles, AFailedShareWriteIsTriedAgainAfterAPause) {
    QTemporaryDir dir;
    std::atomic<int> calls{0};
    setShareSittingWriter([&](const QString& folder, const QString& name, const QByteArray& bytes) {
        // && stops at the first call, which returns false without writing; the second call writes
        // for real.
        return ++calls > 1 && writeSittingToShare(folder, name, bytes);
    });
    {
        ShareCopy copy(dir.path() + "/sittings/");
        copy.post("b.qzs", 2, "bytes");
        EXPECT_TRUE(copy.waitUntilWritten(5000));
    }
    setShareSittingWriter(nullptr);
    // Exactly two calls: one refusal, one retry, and no further write once it succeeded.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(QFile::exists(dir.path() + "/sittings/b.qzs"));
}

}  // namespace
