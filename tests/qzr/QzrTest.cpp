/*
 * Runs the qzr executable on results files built from encoded records and checks its table, csv
 * and json output, its stderr notes and its exit codes, then checks classifyRecord directly.
 * record() fills a ResultRecord, bytesOf() encodes it to its fixed-size bytes, and fixture() joins
 * three such records into one file image. Each qzr test writes that image through the
 * ResultsFolderTest fixture's write() and passes the returned path to qzr(). Tests that cut or pad
 * the image rely on every record taking exactly RecordSize bytes, so the offsets in qzr's messages
 * are multiples of it.
 */
#include "ResultsFileReader.h"
#include "ResultsFolderTest.h"

#include "DayCount.h"
#include "LittleEndian.h"
#include "RunProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Both question-count copies get the same value, since classifyRecord counts differing copies as
// damaged; the date goes through dayCount into the numeric TestDate field.
ResultRecord record(const char* first, const char* last, const char* group, const char* title,
                    QDate date, const char* time, int correct, int count, float points) {
    ResultRecord r;
    r.FirstName = first;
    r.LastName = last;
    r.Group = group;
    r.TestTitle = title;
    r.TestDate = dayCount(date);
    r.TimeSpent = time;
    r.CorrectCount = correct;
    r.QuestionCount = r.QuestionCount2 = count;
    r.PointsPerAnswer = points;
    return r;
}

// Copies the fixed-size encoding into a QByteArray so records can be joined with + and cut with
// left() to build whole, torn or padded files.
QByteArray bytesOf(const ResultRecord& r) {
    const RecordBytes b = encodeRecord(r);
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size()));
}

// Cyrillic names, CSV's special characters, and a terminal escape hidden in a name.
QByteArray fixture() {
    return bytesOf(record("\xC8\xE2\xE0\xED", "\xCF\xE5\xF2\xF0\xEE\xE2", "\xC8\xC2-21",
                          "\xC3\xE5\xEE\xE3\xF0\xE0\xF4\xE8\xFF", QDate(2026, 12, 7), "00:12:34", 7, 10, 0.5f)) +
           bytesOf(record("Anna", "O\"Neil, Jr", "A1 ", "Math, \"advanced\"", QDate(2026, 12, 8), "00:05:00",
                          7, 10, 0.1f)) +
           bytesOf(record("Bob", "\x1B[31mRed", "B2", "Math", QDate(2026, 12, 8), "00:01:02", 0, 5, 1));
}

// Exit code and both output streams of one qzr run, kept as std::string so a failed EXPECT_EQ
// prints the text.
struct QzrRun {
    int exitCode;
    std::string out, err;  // UTF-8
};

// QZR_EXECUTABLE is a build-time definition naming the program under test; toStdString yields
// UTF-8, which the expected strings below are written in.
QzrRun qzr(const QStringList& arguments) {
    const ProcessResult run = runProgram(QStringLiteral(QZR_EXECUTABLE), arguments);
    return {run.exitCode, run.out.toStdString(), run.err.toStdString()};
}

using Qzr = ResultsFolderTest;

// Points is correct times points per answer: 7 × 0.5 = 3.5, 0 × 1 = 0, and 7 × 0.1f gives
// 0.700000010430813 because 0.1f is not exactly 0.1. Columns are padded to their widest value, and
// the escape byte in Bob's last name comes out as the replacement character U+FFFD, so the
// terminal never receives it.
TEST_F(Qzr, ListsTheRecordsAsATable) {
    const QzrRun run = qzr({"list", write("day.qzr", fixture())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, std::string(
        "Date        Last name   First name  Group  Test              Time      Correct  Points\n"
        "2026-12-07  Петров      Иван        ИВ-21  География         00:12:34  7/10     3.5\n"
        "2026-12-08  O\"Neil, Jr  Anna        A1     Math, \"advanced\"  00:05:00  7/10     0.700000010430813\n"
        "2026-12-08  \xEF\xBF\xBD[31mRed    Bob         B2     Math              00:01:02  0/5      0\n"));
}

// Lines end in CRLF; a field holding a comma, a quote or an edge space such as "A1 " is quoted,
// with inner quotes doubled; unlike the table, correct and count are separate columns.
TEST_F(Qzr, WritesQuotedCsvWithAHeader) {
    const QzrRun run = qzr({"csv", write("day.qzr", fixture())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string(
        "date,last_name,first_name,group,test,time,correct,count,points\r\n"
        "2026-12-07,Петров,Иван,ИВ-21,География,00:12:34,7,10,3.5\r\n"
        "2026-12-08,\"O\"\"Neil, Jr\",Anna,\"A1 \",\"Math, \"\"advanced\"\"\",00:05:00,7,10,0.700000010430813\r\n"
        "2026-12-08,\xEF\xBF\xBD[31mRed,Bob,B2,Math,00:01:02,0,5,0\r\n"));
}

// Cutting the image to RecordSize bytes keeps only the first record; the object's keys come out in
// alphabetical order, not in the csv column order.
TEST_F(Qzr, WritesJson) {
    const QzrRun run = qzr({"json", write("day.qzr", fixture().left(int(RecordSize)))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string(R"([
    {
        "correct": 7,
        "count": 10,
        "date": "2026-12-07",
        "first_name": "Иван",
        "group": "ИВ-21",
        "last_name": "Петров",
        "points": 3.5,
        "test": "География",
        "time": "00:12:34"
    }
]
)"));
}

// Only the first record reaches stdout, so it holds two CRLFs; each of the other three stretches
// gets one stderr line, and the exit code stays 0 because skipping them is not an error.
TEST_F(Qzr, NamesTornPaddedAndDamagedStretchesInsteadOfPrintingThem) {
    // A record torn by a crash, padded with zeros to the boundary by the next append.
    const QByteArray damaged = fixture().left(1000) + QByteArray(int(RecordSize) - 1000, '\0');
    // Layout: a whole record at 0, a record of zeros at 3472 (one RecordSize), the torn record at
    // 6944, and a 1000-byte tail at 10416 that never reaches a full record.
    const QByteArray bytes = fixture().left(int(RecordSize)) + QByteArray(int(RecordSize), '\0') + damaged +
                             fixture().left(1000);
    const QString path = write("torn.qzr", bytes);

    const QzrRun run = qzr({"csv", path});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromStdString(run.out).count(QStringLiteral("\r\n")), 2) << "the header and the one whole record";
    const std::string file = path.toStdString();
    EXPECT_EQ(run.err, file + ": offset 3472: empty record (zero padding), skipped\n" + file +
                           ": offset 6944: damaged record, skipped\n" + file +
                           ": offset 10416: partial record of 1000 bytes at the end, skipped\n");
}

// A missing file, a good file and a directory: the two unreadable paths each give a "cannot read"
// line, yet the good file's header and three records (four lines) are still printed, and the exit
// code is 1.
TEST_F(Qzr, UnreadableFileGivesAnErrorExitAndTheOthersAreStillRead) {
    const QzrRun run = qzr({"list", dir.filePath("missing.qzr"), write("day.qzr", fixture()), dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromStdString(run.err).count(QStringLiteral("qzr: cannot read ")), 2);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

// No arguments, a command without a file, and an unknown command each give exit code 2 and start
// stderr with the usage text.
TEST_F(Qzr, WrongCommandLineShowsUsage) {
    for (const QStringList& arguments : {QStringList{}, QStringList{"list"}, QStringList{"dump", "x.qzr"}}) {
        const QzrRun run = qzr(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.starts_with("usage: qzr")) << arguments.join(' ').toStdString();
    }
}

// Each case copies a whole encoded record, changes one field at its RecordLayout offset and
// expects the stated class: zero or 101 questions, unequal copies, more correct answers than
// questions, 31 in the first byte of LastName, a NaN or fractional date, or negative points all
// count as damaged.
TEST(ClassifyRecord, TellsWholeEmptyAndDamagedRecordsApart) {
    const RecordBytes whole = encodeRecord(record("A", "B", "C", "T", QDate(2026, 12, 8), "00:00:01", 3, 5, 1));
    const struct {
        const char* what;
        std::function<void(std::uint8_t*)> change;
        RecordState expected;
    } cases[] = {
        {"as written", [](std::uint8_t*) {}, RecordState::Whole},
        {"all zero", [](std::uint8_t* b) { std::fill(b, b + RecordSize, 0); }, RecordState::Empty},
        {"no questions", [](std::uint8_t* b) { putI32(b + RecordLayout::QuestionCount, 0); }, RecordState::Damaged},
        {"101 questions",
         [](std::uint8_t* b) {
             // Both copies are set to 101 so the case fails on the count itself and not on the
             // copies differing.
             putI32(b + RecordLayout::QuestionCount, 101);
             putI32(b + RecordLayout::QuestionCount2, 101);
         },
         RecordState::Damaged},
        {"copies differ", [](std::uint8_t* b) { putI32(b + RecordLayout::QuestionCount2, 4); }, RecordState::Damaged},
        {"more correct than asked", [](std::uint8_t* b) { putI32(b + RecordLayout::CorrectCount, 6); }, RecordState::Damaged},
        {"name longer than its field", [](std::uint8_t* b) { b[RecordLayout::LastName] = 31; }, RecordState::Damaged},
        {"date not a number", [](std::uint8_t* b) { putF64(b + RecordLayout::TestDate, std::nan("")); }, RecordState::Damaged},
        {"date with a time", [](std::uint8_t* b) { putF64(b + RecordLayout::TestDate, 46000.5); }, RecordState::Damaged},
        {"points negative", [](std::uint8_t* b) { putF32(b + RecordLayout::PointsPerAnswer, -1); }, RecordState::Damaged},
    };
    // The whole record is copied for every case, so one case's change never leaks into the next.
    for (const auto& c : cases) {
        RecordBytes bytes = whole;
        c.change(bytes.data());
        EXPECT_EQ(classifyRecord(bytes.data()), c.expected) << c.what;
    }
}

}  // namespace
