/*
 * Tests that FocusLossIndex pairs each focus-loss file with its journal attempt by a key computed
 * from the record's encoded bytes. They also check that refresh picks up files added and removed
 * later, and that an unreadable file is reported while the other files still count. Each test
 * writes .qzr result records into a temporary folder, opens a Journal and a FocusLossIndex on that
 * folder, and looks attempts up through lossesOf.
 */
#include "FileBytes.h"
#include "FocusLossIndex.h"
#include "Journal.h"
#include "RecordFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The date fills each record and each loss timestamp, and matches the day-month-year names of the
// .qzr files written below.
const QDate Day(2026, 3, 2);

class FocusLossFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Every record gets the same time spent, so records that share a last name differ only in
    // their bytes.
    ResultRecord record(const char* last, const std::vector<int>& answers) {
        ResultRecord r = answeredRecord(last, "G1", "T", Day, answers);
        r.TimeSpent = "00:05:00";
        return r;
    }
    // The file is keyed by recordKeyOf of the encoded record, with one loss at 10:00 on Day for
    // each entry of awayMs.
    void writeLosses(const ResultRecord& r, std::vector<std::int64_t> awayMs, const QString& folder) {
        FocusLossFile file;
        file.recordKey = recordKeyOf(encodeRecord(r));
        file.lastName = QString::fromLatin1(r.LastName);
        file.timeSpent = QString::fromLatin1(r.TimeSpent);
        for (std::int64_t ms : awayMs) file.losses.push_back({QDateTime(Day, QTime(10, 0)), ms});
        ASSERT_TRUE(writeFocusLossFile(folder, file));
    }
    // Returns the first attempt with that last name, and throws if there is none.
    const Attempt& attemptOf(const Journal& journal, const char* last) {
        for (const Attempt& a : journal.attempts())
            if (a.lastName == QLatin1String(last)) return a;
        throw std::runtime_error("no such attempt");
    }
};

}  // namespace

TEST_F(FocusLossFolder, MatchesAFileToItsAttemptByTheRecordsBytesOnly) {
    const QString shared = dir.path() + QStringLiteral("/shared/");
    QDir().mkpath(shared);
    // B and C share last name and time spent; only the record's bytes tell them apart.
    const ResultRecord a = record("A", {1, 1}), b = record("B", {1, 2}), c = record("B", {2, 2});
    writeAll(shared + QStringLiteral("02-03-2026.qzr"), bytesOf({a, b, c}));
    writeLosses(b, {12000, 29000}, shared);
    Journal journal;
    journal.open(dir.path());
    FocusLossIndex index;
    index.open(dir.path());
    ASSERT_EQ(journal.attempts().size(), 3u);
    // A has no focus-loss file, so the lookup gives nullptr.
    EXPECT_EQ(index.lossesOf(journal.attempts()[0]), nullptr) << "an attempt outside exam mode";
    const FocusLossFile* ofB = index.lossesOf(journal.attempts()[1]);
    ASSERT_NE(ofB, nullptr);
    EXPECT_EQ(ofB->losses.size(), 2u);
    // The two losses add up to 12000 + 29000 = 41000 ms away.
    EXPECT_EQ(ofB->totalAwayMs(), 41000);
    EXPECT_EQ(index.lossesOf(journal.attempts()[2]), nullptr) << "same name and time, another record";
}

TEST_F(FocusLossFolder, AFileThatComesLaterIsFoundOnRefresh) {
    const ResultRecord a = record("A", {1});
    writeAll(dir.filePath(QStringLiteral("02-03-2026.qzr")), bytesOf({a}));
    Journal journal;
    journal.open(dir.path());
    FocusLossIndex index;
    index.open(dir.path());
    EXPECT_EQ(index.lossesOf(journal.attempts()[0]), nullptr);
    // Nothing was added since open, so refresh reports no change.
    EXPECT_FALSE(index.refresh());
    writeLosses(a, {3000}, dir.path());
    EXPECT_TRUE(index.refresh());
    ASSERT_NE(index.lossesOf(journal.attempts()[0]), nullptr);
    // Removing the file at the path derived from the same key makes the next refresh report a
    // change and drop the entry.
    QFile::remove(focusLossPath(dir.path(), recordKeyOf(encodeRecord(a))));
    EXPECT_TRUE(index.refresh());
    EXPECT_EQ(index.lossesOf(journal.attempts()[0]), nullptr);
}

TEST_F(FocusLossFolder, ADamagedFileIsNamedAndTheOthersStillCount) {
    const ResultRecord a = record("A", {1});
    writeAll(dir.filePath(QStringLiteral("02-03-2026.qzr")), bytesOf({a}));
    writeLosses(a, {3000}, dir.path());
    // This truncated JSON inside focus-losses must appear by name in problems().
    writeAll(dir.filePath(QStringLiteral("focus-losses/broken.json")), "{\"format\": ");
    // JSON files elsewhere belong to something else and are not read.
    writeAll(dir.filePath(QStringLiteral("other.json")), "{}");
    Journal journal;
    journal.open(dir.path());
    FocusLossIndex index;
    index.open(dir.path());
    EXPECT_NE(index.lossesOf(journal.attempts()[0]), nullptr);
    ASSERT_EQ(index.problems().size(), 1);
    EXPECT_TRUE(index.problems()[0].contains(QStringLiteral("broken.json")));
}
