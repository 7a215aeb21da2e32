// The journal's table shows each exam-mode attempt's focus losses, in Russian with the plural
// forms of the number, and sorts by them.
#include "DayCount.h"
#include "FocusLosses.h"
#include "JournalTableModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Builds a one-question attempt dated on the day of the fixture's results file. The four records
// differ only in last name, so each row is identified by its place in the file and by that name.
ResultRecord recordOf(const char* last) {
    ResultRecord r;
    r.FirstName = "Ann";
    r.LastName = last;
    r.Group = "G1";
    r.TestTitle = "Math";
    r.TestDate = dayCount(QDate(2026, 12, 7));
    r.TimeSpent = "00:03:00";
    r.QuestionCount = r.QuestionCount2 = 1;
    r.slot(1).QuestionRow = 1;
    r.slot(1).AnswerOrder = {1, 2, 3, 4, 5};
    return r;
}

// The file is keyed by the record key of the encoded bytes of the same record, which is how the
// journal matches it to the attempt read from the results file. Each given duration becomes one
// loss, all stamped with the same moment. ASSERT_TRUE in a void helper only leaves the helper, so
// a failed write is reported but the calling test carries on.
void writeLosses(const QString& folder, const ResultRecord& r, std::vector<std::int64_t> awayMs) {
    FocusLossFile file;
    file.recordKey = recordKeyOf(encodeRecord(r));
    file.lastName = QString::fromLatin1(r.LastName);
    file.timeSpent = QString::fromLatin1(r.TimeSpent);
    for (std::int64_t ms : awayMs) file.losses.push_back({QDateTime(QDate(2026, 12, 7), QTime(10, 0)), ms});
    ASSERT_TRUE(writeFocusLossFile(folder, file));
}

class JournalFocusLosses : public ::testing::Test {
protected:
    // The translation is installed before any header or cell text is asked for, so the column is
    // read in Russian. The four records are then written back to back into one day file, in the
    // order that gives rows 0 to 3.
    void SetUp() override {
        ASSERT_TRUE(russian.load(QStringLiteral(":/translations/quizzard-teacher_ru")));
        QCoreApplication::installTranslator(&russian);
        QByteArray bytes;
        for (const ResultRecord& r : records) {
            const RecordBytes b = encodeRecord(r);
            bytes += QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
        }
        QFile file(dir.filePath(QStringLiteral("07-12-2026.qzr")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Removing the translator keeps the Russian texts out of later tests that expect English.
    void TearDown() override { QCoreApplication::removeTranslator(&russian); }
    QString shown(int row) const { return model.index(row, FocusLossColumn).data().toString(); }

    QTemporaryDir dir;
    QTranslator russian;
    // "Plain" never gets a losses file, so its row stands for an attempt taken outside exam mode.
    std::vector<ResultRecord> records{recordOf("One"), recordOf("Two"), recordOf("Five"), recordOf("Plain")};
    Journal journal;
    MarkSettings marks;
    // Members are built in declaration order, so journal and marks already exist when the model is
    // constructed from them.
    JournalTableModel model{journal, marks};
};

}  // namespace

// The Russian plural forms are chosen by count: 1 gives "уход", 2 gives "ухода" and 5 gives
// "уходов". Seconds away are summed per attempt: 400 ms shows as 1 s, 12000 + 28700 = 40700 ms
// shows as 41 s, and 5 × 1000 ms shows as 5 s. Both results fit a total that is rounded up to
// whole seconds.
TEST_F(JournalFocusLosses, ShowsCountAndSecondsAwayWithRussianPluralForms) {
    writeLosses(dir.path(), records[0], {400});
    writeLosses(dir.path(), records[1], {12000, 28700});
    writeLosses(dir.path(), records[2], {1000, 1000, 1000, 1000, 1000});
    model.openFolder(dir.path());
    model.waitForWork();
    model.waitForWork();
    // The focus-loss column comes right after the journal's usual columns.
    EXPECT_EQ(model.columnCount(), JournalColumnCount + 1);
    EXPECT_EQ(model.headerData(FocusLossColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Уходы из окна теста"));
    EXPECT_EQ(shown(0), QStringLiteral("1 уход, 1 с"));
    EXPECT_EQ(shown(1), QStringLiteral("2 ухода, 41 с"));
    EXPECT_EQ(shown(2), QStringLiteral("5 уходов, 5 с"));
    EXPECT_EQ(shown(3), QString()) << "an attempt outside exam mode";
    // The two-loss row's tooltip has exactly one line break, which means one line for each loss.
    EXPECT_EQ(model.index(1, FocusLossColumn).data(Qt::ToolTipRole).toString().count(QLatin1Char('\n')), 1);
}

// Row 1 is empty at first because it has no losses file yet. refresh must pick up the file written
// afterwards, with 12000 + 29000 = 41000 ms shown as 41 s.
TEST_F(JournalFocusLosses, AFileWrittenAfterItsRecordShowsOnTheNextRefresh) {
    model.openFolder(dir.path());
    model.waitForWork();
    model.waitForWork();
    EXPECT_EQ(shown(1), QString());
    writeLosses(dir.path(), records[1], {12000, 29000});
    EXPECT_TRUE(model.refresh());
    EXPECT_EQ(shown(1), QStringLiteral("2 ухода, 41 с"));
}

// The record keys that match attempts to their files are read on a worker with the journal's
// read: showing the column reads nothing, so it holds even once the results file is gone.
TEST_F(JournalFocusLosses, TheColumnIsShownFromKeysReadOnAWorker) {
    writeLosses(dir.path(), records[1], {12000, 28700});
    model.openFolder(dir.path());
    model.waitForWork();
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("07-12-2026.qzr"))));
    EXPECT_EQ(shown(1), QStringLiteral("2 ухода, 41 с"));
    // Row 0 has no losses file, so it stays empty even though the keys were read.
    EXPECT_EQ(shown(0), QString());
}

// Expected order: Plain, with no file, sorts first. Five's single loss of 0 ms comes next, so a
// file holding a zero-length loss still counts as exam mode. One's single loss of 400 ms follows,
// and Two with two losses comes last.
TEST_F(JournalFocusLosses, SortsAttemptsOutsideExamModeFirstThenByLosses) {
    writeLosses(dir.path(), records[0], {400});
    writeLosses(dir.path(), records[1], {12000, 28700});
    writeLosses(dir.path(), records[2], {0});
    model.openFolder(dir.path());
    model.waitForWork();
    model.waitForWork();
    JournalProxyModel proxy(&model);
    proxy.sort(FocusLossColumn);
    QStringList order;
    for (int r = 0; r < proxy.rowCount(); ++r) order << proxy.index(r, int(JournalColumn::LastName)).data().toString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("Plain"), QStringLiteral("Five"), QStringLiteral("One"), QStringLiteral("Two")}));
}
