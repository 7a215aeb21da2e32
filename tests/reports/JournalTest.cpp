// The journal of a folder: reading, copies counted once, damaged stretches as warnings, appends.
#include "FileBytes.h"
#include "Journal.h"
#include "JournalCsv.h"
#include "JournalView.h"
#include "LittleEndian.h"
#include "RecordFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

const QDate Day(2026, 12, 7);

class JournalFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(JournalFolder, ReadsSubfoldersAndCountsARecordInACopyOnce) {
    const ResultRecord a = answeredRecord("A", "G1", "T", Day, {1, 1});
    const ResultRecord b = answeredRecord("B", "G1", "T", Day, {1, 2});
    const ResultRecord c = answeredRecord("C", "G2", "T", Day, {2, 2});
    writeAll(path("07.12.2026.qzr"), bytesOf({a, b}));
    writeAll(path("copies/ws3/07.12.2026.qzr"), bytesOf({b, c}));
    writeAll(path("notes.txt"), "not a results file");
    Journal journal;
    journal.open(dir.path());
    ASSERT_EQ(journal.attempts().size(), 3u);
    // The attempt read from the copy comes last, after a and b from the top folder.
    EXPECT_EQ(journal.attempts()[2].lastName, "C");
    EXPECT_EQ(journal.groups(), (QStringList{"G1", "G2"}));
    EXPECT_TRUE(journal.warnings().isEmpty());
}

TEST_F(JournalFolder, NamesDamagedStretchesWithFileAndOffsetAndKeepsTheRest) {
    QByteArray damaged = bytesOf({answeredRecord("X", "G", "T", Day, {1})});
    // Sets the first slot's chosen box to 9, beyond the boxes a slot has, so the reader refuses
    // the whole record as damaged.
    putI32(reinterpret_cast<std::uint8_t*>(damaged.data()) + RecordLayout::Slots + RecordLayout::SlotChosenBox, 9);
    const QByteArray whole = bytesOf({answeredRecord("A", "G", "T", Day, {1})});
    // The layout is whole at 0, damaged at 3472, whole at 6944, then 100 stray bytes at 10416. The
    // warning offsets fix RecordSize at 3472, and only the two whole records become attempts.
    writeAll(path("d.qzr"), whole + damaged + whole + whole.left(100));
    Journal journal;
    journal.open(dir.path());
    EXPECT_EQ(journal.attempts().size(), 2u);
    EXPECT_EQ(journal.warnings(), (QStringList{path("d.qzr") + ": offset 3472: damaged record, skipped",
                                               path("d.qzr") + ": offset 10416: partial record of 100 bytes at the end, skipped"}));
}

// Builds 600 records of 3472 bytes each, followed by 7 stray bytes, so the partial-record warning
// sits at 600 × 3472 = 2083200.
TEST_F(JournalFolder, RecordsAcrossTheReadBufferKeepTheirOffsetsAndOrder) {
    // More records than one read takes, so some lie on either side of a buffer's end.
    std::vector<ResultRecord> records;
    for (int i = 0; i < 600; ++i)
        records.push_back(answeredRecord(std::to_string(i).c_str(), "G", "T", Day, {1 + i % 2}));
    const QByteArray bytes = bytesOf(records);
    writeAll(path("big.qzr"), bytes + bytes.left(7));
    Journal journal;
    journal.open(dir.path());
    ASSERT_EQ(journal.attempts().size(), 600u);
    // The indices straddle multiples of 256 and end at the last record. Each attempt's offset is
    // its index times RecordSize, e.g. 256 × 3472 = 888832.
    for (std::size_t i : {0u, 255u, 256u, 511u, 512u, 599u}) {
        EXPECT_EQ(journal.attempts()[i].lastName, QString::number(i));
        EXPECT_EQ(journal.attempts()[i].offset, qint64(i * RecordSize));
        // Even i answered {1} and counts one correct; odd i answered {2} and counts none.
        EXPECT_EQ(journal.attempts()[i].correct, 1 - int(i % 2));
    }
    EXPECT_EQ(journal.warnings(),
              QStringList{path("big.qzr") + ": offset 2083200: partial record of 7 bytes at the end, skipped"});
}

TEST_F(JournalFolder, RefreshReadsWhatWasAppendedIncludingATornTailCompleted) {
    const QByteArray first = bytesOf({answeredRecord("A", "G", "T", Day, {1})});
    const QByteArray second = bytesOf({answeredRecord("B", "G", "T", Day, {2})});
    // The file stops 1000 bytes into the second record, so open reads one attempt and warns of one
    // partial record.
    writeAll(path("r.qzr"), first + second.left(1000));
    Journal journal;
    journal.open(dir.path());
    EXPECT_EQ(journal.attempts().size(), 1u);
    EXPECT_EQ(journal.warnings().size(), 1);

    // Appending the rest completes the torn record. refresh then reports a change, reads B from
    // where A ended, and drops the partial-record warning.
    appendToFile(path("r.qzr"), second.mid(1000));
    EXPECT_TRUE(journal.refresh());
    ASSERT_EQ(journal.attempts().size(), 2u);
    EXPECT_EQ(journal.attempts()[1].lastName, "B");
    EXPECT_TRUE(journal.warnings().isEmpty());

    // A file in a new subfolder is found by refresh as well. A third refresh with nothing new
    // returns false.
    writeAll(path("later/new.qzr"), bytesOf({answeredRecord("C", "G", "T", Day, {1})}));
    EXPECT_TRUE(journal.refresh());
    EXPECT_EQ(journal.attempts().size(), 3u);
    EXPECT_FALSE(journal.refresh()) << "nothing changed";
}

// A file that cannot be read is named once and then watched like the others: it is not read
// again on every refresh, only when its size or time changes.
TEST_F(JournalFolder, UnreadableFileIsNamedOnceAndNotCountedAsChangedOnEveryRefresh) {
    writeAll(path("a.qzr"), bytesOf({answeredRecord("A", "G", "T", Day, {1})}));
    // Listed as a plain file, yet every read of it fails.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("b.qzr")));
    Journal journal;
    journal.open(dir.path());
    EXPECT_EQ(journal.attempts().size(), 1u);
    ASSERT_EQ(journal.warnings().size(), 1);
    EXPECT_TRUE(journal.warnings()[0].startsWith(path("b.qzr") + ": "));

    // b.qzr still fails to read, yet refresh returns false; its single warning stays and nothing
    // is reported as tampering.
    EXPECT_FALSE(journal.refresh()) << "the unreadable file counted as changed";
    EXPECT_EQ(journal.warnings().size(), 1);
    EXPECT_TRUE(journal.tampering().isEmpty());
}

#ifndef _WIN32
// A pipe or a folder that carries a results file's name is named, not waited on for ever.
TEST_F(JournalFolder, APipeOrAFolderNamedAsAResultsFileIsNamedAndNotWaitedOn) {
    writeAll(path("a.qzr"), bytesOf({answeredRecord("A", "G", "T", Day, {1})}));
    // An open for reading on a pipe would wait for a writer. The journal must name it instead, and
    // likewise a folder carrying a .qzr name, in that order.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("b.qzr")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(path("c.qzr")));
    Journal journal;
    journal.open(dir.path());
    EXPECT_EQ(journal.attempts().size(), 1u);
    ASSERT_EQ(journal.warnings().size(), 2);
    EXPECT_EQ(journal.warnings()[0], path("b.qzr") + ": not a regular file");
    EXPECT_EQ(journal.warnings()[1], path("c.qzr") + ": not a regular file");
}
#endif

// A folder that does not exist gives no attempts rather than an error.
TEST_F(JournalFolder, UnreadableFolderIsAnEmptyJournal) {
    Journal journal;
    journal.open(path("missing"));
    EXPECT_TRUE(journal.attempts().empty());
}

// Builds four attempts on consecutive days from Day. The filter, totals and CSV tests below all
// count on this exact set.
std::vector<Attempt> sampleAttempts() {
    std::vector<Attempt> attempts;
    const auto add = [&](const char* last, const char* group, const char* title, QDate date, std::vector<int> answers) {
        attempts.push_back(attemptOf({answeredRecord(last, group, title, date, answers), 0, 0}, "f.qzr"));
    };
    add("\xC8\xE2\xE0\xED\xEE\xE2", "G1", "Math", Day, {1, 1, 1, 1});  // Иванов, 100%
    add("Petrov", "G2", "Math", Day.addDays(1), {1, 1, 2, 2});         // 50%
    add("Sidorov", "G1", "Physics", Day.addDays(2), {1, 2, 2, 2});     // 25%
    add("Ivanova", "G1", "Math", Day.addDays(3), {1, 1, 1, 2});        // 75%
    return attempts;
}

// The JournalFilter fields here run: from date, to date, group, test, name. Dates are inclusive,
// so Day+1 to Day+2 keeps two rows. The name matches part of a last name in any case: the Cyrillic
// lower-case part finds only the first attempt, and IVAN finds only Ivanova.
TEST(JournalView, FiltersByDateGroupTestAndName) {
    const std::vector<Attempt> all = sampleAttempts();
    const struct {
        const char* what;
        JournalFilter filter;
        int shown;
    } cases[] = {
        {"none", {}, 4},
        {"from a date", {Day.addDays(1), {}, {}, {}, {}}, 3},
        {"a date range", {Day.addDays(1), Day.addDays(2), {}, {}, {}}, 2},
        {"group", {{}, {}, "G1", {}, {}}, 3},
        {"test", {{}, {}, {}, "Math", {}}, 3},
        {"group and test", {{}, {}, "G1", "Math", {}}, 2},
        {"name in any case, Cyrillic", {{}, {}, {}, {}, QString::fromUtf8("иван")}, 1},
        {"name in Latin", {{}, {}, {}, {}, "IVAN"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const Attempt& a) { return c.filter.accepts(a); }), c.shown)
            << c.what;
}

std::vector<const Attempt*> pointers(const std::vector<Attempt>& attempts) {
    std::vector<const Attempt*> p;
    for (const Attempt& a : attempts) p.push_back(&a);
    return p;
}

// With percents 100, 50, 25 and 75, the mean is 250 / 4 = 62.5. The median of 25, 50, 75, 100 is
// the average of the middle two, (50 + 75) / 2 = 62.5. An empty list gives count 0.
TEST(JournalView, TotalsOfWhatIsShown) {
    const std::vector<Attempt> all = sampleAttempts();
    const JournalTotals totals = totalsOf(pointers(all), MarkSettings{});
    EXPECT_EQ(totals.count, 4);
    EXPECT_DOUBLE_EQ(totals.meanPercent, 62.5);
    EXPECT_DOUBLE_EQ(totals.medianPercent, 62.5);
    EXPECT_EQ(totals.marks, (std::array<int, 4>{1, 1, 1, 1}));  // 25% 2, 50% 3, 75% 4, 100% 5
    EXPECT_EQ(totalsOf({}, MarkSettings{}).count, 0);
}

// The default edges lie between each pair. 17/20 = 85% gets 5 but 80% gets 4; 65% gets 4 but 60%
// gets 3; 45% gets 3 but 40% gets 2. No questions at all gives 2 instead of a division by zero.
TEST(MarkScale, RussianFivePointScaleAtItsEdges) {
    const MarkScale scale;
    const struct {
        int correct, asked, mark;
    } cases[] = {{17, 20, 5}, {16, 20, 4}, {13, 20, 4}, {12, 20, 3}, {9, 20, 3}, {8, 20, 2},
                 {0, 5, 2}, {5, 5, 5}, {0, 0, 2}};
    for (const auto& c : cases) EXPECT_EQ(scale.markOf(c.correct, c.asked), c.mark) << c.correct << "/" << c.asked;
}

// The from values are inclusive lower percents for marks 5, 4 and 3. With 90/70/50, 85% gets 4.
// With Hard's 60/40/20, 12/20 = 60% reaches 5 exactly and 4/20 = 20% reaches 3. A scale keyed by
// title applies only to that title.
TEST(MarkScale, EditedThresholdsAndAScaleForOneTest) {
    MarkSettings marks;
    marks.defaultScale.from = {90, 70, 50};
    marks.byTestTitle.insert("Hard", MarkScale{{60, 40, 20}});
    EXPECT_EQ(marks.markOf("Any", 17, 20), 4);
    EXPECT_EQ(marks.markOf("Hard", 12, 20), 5);
    EXPECT_EQ(marks.markOf("Hard", 4, 20), 3);
}

// Lines are split on CRLF after the three-byte byte order mark. A field holding a comma or quote
// is wrapped in quotes with its quote doubled, so O"Neil, Jr becomes "O""Neil, Jr".
TEST(JournalCsv, HasAByteOrderMarkTheMarkAndQuotedNames) {
    std::vector<Attempt> all = sampleAttempts();
    all[1].lastName = "O\"Neil, Jr";
    const QByteArray csv = journalCsv(pointers(all), MarkSettings{});
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
    EXPECT_EQ(lines[0], "date,last_name,first_name,group,test,time,correct,asked,points,percent,mark");
    EXPECT_EQ(lines[1], QString::fromUtf8("2026-12-07,Иванов,Ann,G1,Math,00:04:10,4,4,8,100.0,5"));
    EXPECT_EQ(lines[2], "2026-12-08,\"O\"\"Neil, Jr\",Ann,G2,Math,00:04:10,2,4,4,50.0,3");
}

}  // namespace
