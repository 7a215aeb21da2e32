// The journal's live poll: what it looks at when nothing changed, and what it finds when
// something did. Over a share each look is a round trip, so the looks are counted.
#include "FileBytes.h"
#include "Journal.h"
#include "RecordFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const QDate Day(2026, 12, 7);

class JournalPoll : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Journal journal;
    // Past the time a folder counts as just changed, and before a full rescan is due.
    QDateTime later = QDateTime::currentDateTime().addSecs(10);

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray recordOf(const char* last) { return bytesOf({answeredRecord(last, "G", "T", Day, {1})}); }
    // A day long past: its file is no longer looked at on every poll.
    void writeOldDay(const QString& name, const QByteArray& bytes) {
        writeAll(path(name), bytes);
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(Day, QTime(15, 0)), QFileDevice::FileModificationTime));
    }
    JournalRead poll() {
        later = later.addSecs(1);
        return journal.source()->poll(later);
    }
    // The folders' times set back, each time to a different second, so that a change made within
    // the resolution of their times still moves them, and so that they are not just changed.
    void ageFolders() {
        namespace fs = std::filesystem;
        const auto back = fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(++aged_);
        for (const auto& entry : fs::recursive_directory_iterator(dir.path().toStdString()))
            if (entry.is_directory()) fs::last_write_time(entry.path(), back);
        fs::last_write_time(dir.path().toStdString(), back);
    }
    int aged_ = 0;
    void openSettled() {
        ageFolders();
        journal.open(dir.path());
    }
};

TEST_F(JournalPoll, AnUnchangedFolderCostsALookAtTheFolderAndAtTodaysFileOnly) {
    writeOldDay("01.12.2026.qzr", recordOf("Old"));
    writeOldDay("02.12.2026.qzr", recordOf("Older"));
    writeAll(path("07.12.2026.qzr"), recordOf("Today"));
    openSettled();
    for (int round = 0; round < 3; ++round) {
        const JournalRead read = poll();
        EXPECT_TRUE(read.none());
        EXPECT_FALSE(read.cost.fullRescan) << "an unchanged folder is not rescanned";
        EXPECT_EQ(read.cost.folderLooks, 1);
        EXPECT_EQ(read.cost.fileLooks, 1) << "only today's file";
        EXPECT_EQ(read.cost.listings, 0);
    }
    EXPECT_EQ(journal.attempts().size(), 3u);
}

TEST_F(JournalPoll, ARecordAppendedToTodaysFileShowsWithoutARescan) {
    writeOldDay("01.12.2026.qzr", recordOf("Old"));
    writeAll(path("07.12.2026.qzr"), recordOf("A"));
    openSettled();
    appendToFile(path("07.12.2026.qzr"), recordOf("B"));
    const JournalRead read = poll();
    EXPECT_FALSE(read.cost.fullRescan);
    EXPECT_EQ(read.cost.listings, 0);
    ASSERT_TRUE(journal.apply(read));
    ASSERT_EQ(journal.attempts().size(), 3u);
    EXPECT_EQ(journal.attempts().back().lastName, "B");
    EXPECT_EQ(journal.attempts().back().offset, qint64(RecordSize));
}

TEST_F(JournalPoll, AFileNewInTheFolderOrInASubfolderShows) {
    writeOldDay("01.12.2026.qzr", recordOf("Old"));
    openSettled();
    writeAll(path("08.12.2026.qzr"), recordOf("New"));
    ageFolders();
    const JournalRead read = poll();
    EXPECT_FALSE(read.cost.fullRescan);
    EXPECT_EQ(read.cost.listings, 1) << "the folder whose time changed";
    journal.apply(read);
    ASSERT_EQ(journal.attempts().size(), 2u);
    EXPECT_EQ(journal.attempts().back().lastName, "New");

    writeAll(path("copies/ws3/08.12.2026.qzr"), recordOf("Copied") + recordOf("New"));
    ageFolders();
    journal.apply(poll());
    ASSERT_EQ(journal.attempts().size(), 3u) << "a record in a copy counts once";
    EXPECT_EQ(journal.attempts().back().lastName, "Copied");
}

TEST_F(JournalPoll, AFileGoneOrCutIsNamedAndItsAttemptsStay) {
    writeAll(path("07.12.2026.qzr"), recordOf("A") + recordOf("B"));
    writeAll(path("08.12.2026.qzr"), recordOf("C"));
    openSettled();
    QFile::resize(path("07.12.2026.qzr"), qint64(RecordSize));
    QFile::remove(path("08.12.2026.qzr"));
    ageFolders();
    journal.apply(poll());
    EXPECT_EQ(journal.attempts().size(), 3u);
    ASSERT_EQ(journal.tampering().size(), 2);
    EXPECT_TRUE(journal.tampering()[0].startsWith(path("08.12.2026.qzr") + ": removed"));
    EXPECT_TRUE(journal.tampering()[1].startsWith(path("07.12.2026.qzr") + ": shorter"));
}

#ifdef Q_OS_UNIX
TEST_F(JournalPoll, AnUnreadableFileIsNamedOnceAndNotReadOnEveryPoll) {
    writeAll(path("07.12.2026.qzr"), recordOf("A"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("08.12.2026.qzr")));
    openSettled();
    ASSERT_EQ(journal.warnings().size(), 1);
    for (int round = 0; round < 3; ++round) EXPECT_TRUE(poll().none()) << "the unreadable file counted as changed";
    EXPECT_EQ(journal.warnings().size(), 1);
}
#endif

}  // namespace
