// The commands beyond list, CSV and JSON: stats, xlsx, report, and the manners of a command line.
#include "LittleEndian.h"
#include "QuizzardVersion.h"
#include "RecordFixtures.h"
#include "ResultRecord.h"
#include "ResultsFolderTest.h"
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// locale: the desktop language the program runs under, as LC_ALL; empty keeps the caller's.
ProcessResult runTool(const QString& program, const QStringList& arguments, const QString& locale = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed time zone keeps the dates printed by the tool the same on every machine.
    environment.insert("TZ", "UTC");
    if (!locale.isEmpty()) environment.insert("LC_ALL", locale);
    return runProgram(program, arguments, environment);
}

// Runs the built qzr executable, whose path comes in from the build as QZR_EXECUTABLE.
ProcessResult qzr(const QStringList& arguments, const QString& locale = {}) {
    return runTool(QStringLiteral(QZR_EXECUTABLE), arguments, locale);
}

// answers[i]: answer chosen for row i + 1; boxes show answers reversed.
QByteArray recordBytes(const char* last, const char* title, const std::vector<int>& answers) {
    // Each record is answered with the given choices; 0 leaves a row unanswered, as row 2 of "C"
    // below shows in the stats and the matrix.
    ResultRecord r = answeredRecord(last, "G", title, QDate(2026, 12, 7), answers);
    r.FirstName = "\xC8\xE2\xE0\xED";  // Иван
    r.TimeSpent = "00:10:00";
    // Three right answers at 1.5 points each give the 4.5 points checked in the workbook.
    r.PointsPerAnswer = 1.5f;
    return bytesOf({r});
}

class QzrCommands : public ResultsFolderTest {
protected:
    QString classFile() {
        // Four attempts at one test, where 1 is the right answer on every row: they score 3, 2, 1
        // and 0, with row 2 of C left unanswered and D all wrong.
        return write("day.qzr", recordBytes("\xCF\xE5\xF2\xF0\xEE\xE2", "\xD2\xE5\xF1\xF2", {1, 1, 1}) +
                                    recordBytes("B", "\xD2\xE5\xF1\xF2", {1, 2, 1}) +
                                    recordBytes("C", "\xD2\xE5\xF1\xF2", {1, 0, 3}) +
                                    recordBytes("D", "\xD2\xE5\xF1\xF2", {2, 3, 3}));
    }
};

TEST_F(QzrCommands, StatsJsonIsTheItemAnalysisGroupedByTitle) {
    const ProcessResult run = qzr({"stats", "--json", classFile()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json.keys(), QStringList{"tests"});
    const QJsonArray tests = json["tests"].toArray();
    ASSERT_EQ(tests.size(), 1);
    EXPECT_EQ(tests[0]["title"].toString(), QString::fromUtf8("Тест"));
    EXPECT_EQ(tests[0]["attempts"].toInt(), 4);
    const QJsonArray questions = tests[0]["questions"].toArray();
    ASSERT_EQ(questions.size(), 3);
    const QJsonObject row2 = questions[1].toObject();
    EXPECT_EQ(row2["row"].toInt(), 2);
    EXPECT_EQ(row2["asked"].toInt(), 4);
    // Row 2 answers are 1, 2, 0 and 3, so only the first record is right: 1 correct of 4 asked,
    // facility 1/4 = 0.25.
    EXPECT_EQ(row2["correct"].toInt(), 1);
    EXPECT_EQ(row2["unanswered"].toInt(), 1);
    EXPECT_EQ(row2["chosen"].toVariant().toList(), (QVariantList{1, 1, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(row2["facility"].toDouble(), 0.25);
    // This is the correlation of the row with the rest of the score: row scores 1, 0, 0, 0 against
    // rest scores 2, 2, 1, 0 give covariance sum 0.75 and square sums 0.75 and 2.75.
    EXPECT_NEAR(row2["discrimination"].toDouble(), 0.75 / std::sqrt(0.75 * 2.75), 1e-9);
}

TEST_F(QzrCommands, StatsTextNamesTheTestAndItsRows) {
    const ProcessResult run = qzr({"stats", classFile()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QString::fromUtf8("Тест: 4 attempts\n").toUtf8())) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("alpha (KR-20) 0.750")) << run.out.toStdString();
    EXPECT_EQ(run.out.count('\n'), 7);
    // Each of the three rows is asked four times, which is below the default minimum but not below
    // an explicit minimum of 4.
    EXPECT_EQ(run.out.count("small-sample"), 3) << "four answers are too few to flag";
    EXPECT_EQ(qzr({"stats", "--min-sample", "4", classFile()}).out.count("small-sample"), 0);
    // A --min-sample value that is not a number is a usage error, exit code 2.
    EXPECT_EQ(qzr({"stats", "--min-sample", "none", classFile()}).exitCode, 2);
}

// A folder of tests: "Тест" in a subfolder, a file that is no test, and no file for "Other".
QString testsFolder(const QTemporaryDir& dir) {
    const QString folder = dir.filePath("tests");
    // The test file goes into a subfolder, so the tests folder is searched below its top level.
    QDir().mkpath(folder + "/9");
    QFile json(dir.filePath("test.json"));
    EXPECT_TRUE(json.open(QIODevice::WriteOnly));
    // The first question has two lines; the matrix header and the stats texts use only the first
    // one.
    json.write(R"({"title": "Тест", "settings": {"questionCount": 2},
                   "questions": [{"question": "Столица Франции?\nВторая строка", "answers": ["Париж", "Лион", "Ницца", "Марсель", "Тулуза"]},
                                 {"question": "Два плюс два?", "answers": ["4", "5", "3", "22", "0"]},
                                 {"question": "Цвет неба?", "answers": ["синий", "зелёный", "красный", "жёлтый", "белый"]}]})");
    json.close();
    // The test file is made with the companion qzt tool from the JSON, so its bytes come from the
    // same writer the program uses.
    const ProcessResult made = runTool(QStringLiteral(QZT_EXECUTABLE), {"write", json.fileName(), folder + "/9/t.qzt"});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    QFile broken(folder + "/broken.qzt");
    EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
    // Five thousand 'x' bytes are no valid test file; stats must name it in a warning and carry
    // on.
    broken.write(QByteArray(5000, 'x'));
    return folder;
}

TEST_F(QzrCommands, StatsJsonHasTheTestFigures) {
    // Scores 3, 2, 1 and 0 of three questions: alpha 0.75, as worked out in the reports' tests.
    const QJsonObject test = QJsonDocument::fromJson(qzr({"stats", "--json", classFile()}).out)["tests"][0].toObject();
    // Mean and median of 3, 2, 1 and 0 are both 1.5.
    EXPECT_DOUBLE_EQ(test["mean"].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(test["median"].toDouble(), 1.5);
    // The sd divides by n − 1: squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5, over 3.
    EXPECT_NEAR(test["sd"].toDouble(), std::sqrt(5.0 / 3), 1e-12);
    // The scores lie evenly around the mean, so the skewness is 0.
    EXPECT_NEAR(test["skewness"].toDouble(), 0, 1e-12);
    EXPECT_NEAR(test["kurtosis"].toDouble(), -1.2, 1e-12);
    // KR-20 with the variance over n: the row p·q values .1875 + .1875 + .25 = .625 over 5/4 give
    // 1.5 × (1 − 0.5) = 0.75.
    EXPECT_NEAR(test["alpha"].toDouble(), 0.75, 1e-12);
    // 50 equals sem over sd as a percentage here.
    EXPECT_NEAR(test["errorRatio"].toDouble(), 50, 1e-9);
    // sem is sd × √(1 − 0.75), which is sd / 2.
    EXPECT_NEAR(test["sem"].toDouble(), std::sqrt(5.0 / 3) / 2, 1e-12);
    const QJsonObject row3 = test["questions"][2].toObject();
    // Without row 3 the scores are 2, 1, 1 and 0, with variance 0.5 and p·q sum .375, so alpha is
    // 2 × (1 − 0.75) = 0.5.
    EXPECT_NEAR(row3["alphaIfDeleted"].toDouble(), 0.5, 1e-12);
    EXPECT_NEAR(row3["efficiency"].toDouble(), 1, 1e-12);
    // The two best attempts both got row 3 right and the two worst both got it wrong: 1 − 0 = 1.
    EXPECT_NEAR(row3["upperLower"].toDouble(), 1, 1e-12);
    // Row 3 scores 1, 1, 0, 0: variance (4 × 0.25) / 3.
    EXPECT_NEAR(row3["sd"].toDouble(), std::sqrt(1.0 / 3), 1e-12);
}

TEST_F(QzrCommands, MatrixIsALinePerAttemptAndAColumnPerQuestion) {
    const QString out = dir.filePath("matrix.csv");
    const ProcessResult run = qzr({"matrix", "--tests", testsFolder(dir), out, classFile()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile csv(out);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The three bytes before the header are dropped; lines end in CRLF.
    const QStringList lines = QString::fromUtf8(csv.readAll().mid(3)).split("\r\n");
    EXPECT_EQ(lines[0], QString::fromUtf8("test,last_name,first_name,group,date,1. Столица Франции?,2. Два плюс два?,"
                                          "3. Цвет неба?,total"));
    EXPECT_EQ(lines[1], QString::fromUtf8("Тест,Петров,Иван,G,2026-12-07,1,1,1,3"));
    // Row 2 of C was left unanswered and gives an empty cell, not 0, while the total still counts
    // row 1.
    EXPECT_EQ(lines[3], QString::fromUtf8("Тест,C,Иван,G,2026-12-07,1,,0,1")) << "unanswered is empty";
}

TEST_F(QzrCommands, ReportHasAHeaderPageNumbersAndTheMatrix) {
    // The PDF is read back with poppler's command-line tools; without them the test is skipped.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const QString out = dir.filePath("class.pdf");
    ASSERT_EQ(qzr({"report", "--students", out, classFile()}).exitCode, 0);
    const ProcessResult text = runProgram("pdftotext", {"-layout", out, "-"});
    ASSERT_EQ(text.exitCode, 0);
    const QString page = QString::fromUtf8(text.out);
    for (const char* expected : {"Class report", "Group: G", "Dates: ", "Marks: 5 from 85%", "Made ",
                                 "alpha 0.75", "Question matrix", "Петров"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected;
    // A page number such as "1 / 3" shows that the report runs to more than one page.
    EXPECT_TRUE(page.contains(QRegularExpression(R"(\b1 ?/ ?[2-9]\b)"))) << "page 1 of more";
    EXPECT_TRUE(page.contains(QString::fromUtf8("Петров Иван"))) << "a student page";
    const ProcessResult pages = runProgram("pdfinfo", {out});
    EXPECT_TRUE(pages.out.contains("Pages:")) << pages.out.toStdString();
    // Rendering page 1 to PNG at 40 dpi checks that the PDF can be drawn; the file name gets one
    // or two digits depending on the pdftoppm build.
    const ProcessResult picture = runProgram("pdftoppm", {"-r", "40", "-png", "-f", "1", "-l", "1", out, dir.filePath("page")});
    EXPECT_EQ(picture.exitCode, 0) << picture.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("page-1.png")) || QFile::exists(dir.filePath("page-01.png")));
}

// A disk too small for the export: it fails, says so and leaves the old file as it was.
class QzrFullDisk : public QzrCommands {
protected:
    void SetUp() override {
        disk = dir.filePath("disk");
        QDir().mkpath(disk);
        // A 96 KiB tmpfs needs root; when mount fails the test skips rather than failing.
        mounted = runProgram("mount", {"-t", "tmpfs", "-o", "size=96k", "tmpfs", disk}).exitCode == 0;
    }
    void TearDown() override {
        if (mounted) runProgram("umount", {disk});
    }
    QString disk;
    bool mounted = false;
};

TEST_F(QzrFullDisk, ExportsFailAndKeepTheOldFile) {
    if (!mounted) GTEST_SKIP() << "a small disk needs mount rights (root)";
    QByteArray many;
    // Four hundred records make each export larger than the room left on the small disk.
    for (int i = 0; i < 400; ++i) many += recordBytes("Many", "\xD2\xE5\xF1\xF2", {1, 2, 1});
    const QString results = write("many.qzr", many);
    for (const char* name : {"class.pdf", "class.xlsx", "matrix.csv"}) {
        const QString out = disk + "/" + name;
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
        old.close();
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        // Writes in 4096-byte blocks until a write or flush comes up short, which fills the disk.
        while (filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush()) {
        }
        filler.close();
        // Shrinking the filler by 6000 bytes leaves a little space, enough for writes to begin but
        // not for the whole export.
        ASSERT_TRUE(filler.resize(filler.size() - 6000)) << "room for a little, not for the export";
        // The output name picks the command: matrix.csv uses matrix, class.pdf uses report, and
        // class.xlsx uses xlsx.
        const QString command = QString::fromLatin1(name).startsWith("matrix") ? "matrix"
                                : QString::fromLatin1(name).endsWith("pdf")    ? "report"
                                                                                : "xlsx";
        const ProcessResult run = qzr({command, out, results});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_TRUE(run.err.contains("qzr: cannot write ")) << name << ": " << run.err.toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file") << name;
        old.close();
        // Only the old file and the filler may remain, so the export wrote to no stray file.
        EXPECT_EQ(QDir(disk).entryList(QDir::Files).size(), 2) << "no temporary file left: " << name;
        // Removing both files lets the next output start on an empty disk.
        QFile::remove(disk + "/filler");
        QFile::remove(out);
    }
}

TEST_F(QzrCommands, StatsWithTestsGivesEachQuestionItsFirstLineAndNullWhereTheTestIsMissing) {
    const QString other = write("other.qzr", recordBytes("E", "Other", {1}));
    // Results for a test with no file in the folder are still reported, with null question texts
    // and a warning.
    const ProcessResult run = qzr({"stats", "--tests", testsFolder(dir), "--json", classFile(), other});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray tests = QJsonDocument::fromJson(run.out)["tests"].toArray();
    ASSERT_EQ(tests.size(), 2);
    // Tests come out sorted by title; here "Other" comes before the Cyrillic title.
    EXPECT_EQ(tests[0]["title"].toString(), "Other");
    EXPECT_TRUE(tests[0]["questions"][0]["text"].isNull());
    const QJsonArray questions = tests[1]["questions"].toArray();
    ASSERT_EQ(questions.size(), 3);
    const QStringList texts = {QString::fromUtf8("Столица Франции?"), QString::fromUtf8("Два плюс два?"),
                               QString::fromUtf8("Цвет неба?")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(questions[i]["text"].toString(), texts[i]);
        EXPECT_EQ(questions[i].toObject().keys(),
                  (QStringList{"alphaIfDeleted", "asked", "chosen", "chosenByThird", "correct", "discrimination",
                               "efficiency", "facility", "flags", "randomGuess", "row", "sd", "text", "unanswered",
                               "upperLower"}));
    }
    EXPECT_TRUE(run.err.contains("no test file titled \"Other\"")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("broken.qzt")) << run.err.toStdString();

    const ProcessResult plain = qzr({"stats", "--tests", testsFolder(dir), classFile()});
    // The plain text output shows each question's first line on its own indented line below the
    // row.
    EXPECT_TRUE(plain.out.contains(QString::fromUtf8("     Два плюс два?\n").toUtf8())) << plain.out.toStdString();
    const ProcessResult without = qzr({"stats", "--json", classFile()});
    EXPECT_FALSE(without.out.contains("\"text\"")) << "only --tests adds the texts";
}

TEST_F(QzrCommands, StatsWithTestsRefusesAMissingFolder) {
    // --tests with no value after it, whether first or last, is a usage error.
    EXPECT_EQ(qzr({"stats", "--tests"}).exitCode, 2);
    EXPECT_EQ(qzr({"stats", classFile(), "--tests"}).exitCode, 2);
    const ProcessResult run = qzr({"stats", "--tests", dir.filePath("none"), classFile()});
    // A folder path that does not exist is a run-time error, exit code 1, not a usage error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("is not a folder"));
}

// A Russian desktop prints "4,5" from the C library; the workbook must hold "4.5" all the same.
class QzrXlsx : public QzrCommands, public ::testing::WithParamInterface<const char*> {};

bool localeIsInstalled(const QString& locale) {
    const ProcessResult installed = runProgram("locale", {"-a"});
    // locale -a lists names spelled like "ru_RU.utf8", so both that spelling and the given one are
    // accepted.
    const QString wanted = QString(locale).replace("UTF-8", "utf8");
    return installed.out.split('\n').contains(wanted.toUtf8()) || installed.out.split('\n').contains(locale.toUtf8());
}

TEST_P(QzrXlsx, IsReadBackByAnIndependentReader) {
    if (QStandardPaths::findExecutable("node").isEmpty()) GTEST_SKIP() << "node is not installed";
    const QString locale = QString::fromLatin1(GetParam());
    // The locale must be generated on the machine; otherwise the Russian case would silently run
    // as C.
    ASSERT_TRUE(localeIsInstalled(locale)) << locale.toStdString() << " is not generated: scripts/install-deps.sh does it";
    const QString folder = QStringLiteral(QUIZZARD_SOURCE_DIR) + "/tests/xlsxreader";
    // The reader is the npm "xlsx" package under tests/xlsxreader, which has to be installed there
    // first.
    ASSERT_TRUE(QDir(folder + "/node_modules/xlsx").exists()) << "run npm install in " << folder.toStdString();
    const QString out = dir.filePath("class.xlsx");
    const ProcessResult run = qzr({"xlsx", out, classFile()}, locale);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const ProcessResult sheetXml = runProgram("unzip", {"-p", out, "xl/worksheets/sheet1.xml"});
    ASSERT_EQ(sheetXml.exitCode, 0) << sheetXml.err.toStdString();
    // No cell value and no column width in the sheet XML may hold a comma, since a comma there
    // would be a decimal comma.
    EXPECT_FALSE(QString::fromUtf8(sheetXml.out).contains(QRegularExpression(R"(<v>[^<]*,|width="[^"]*,)")))
        << "a decimal comma in the sheet: " << sheetXml.out.left(2000).toStdString();

    const ProcessResult dump = runProgram("node", {folder + "/dump.js", out});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(dump.out)["rows"].toArray();
    // A header row plus one row for each of the four attempts.
    ASSERT_EQ(rows.size(), 5);
    const QJsonArray header = rows[0].toArray();
    EXPECT_EQ(header[0].toObject()["v"].toString(), "Date");
    EXPECT_EQ(header[10].toObject()["v"].toString(), "Mark");
    const QJsonArray first = rows[1].toArray();
    const struct {
        int column;
        const char* type;
        QJsonValue value;
    } cells[] = {
        {0, "d", "2026-12-07T00:00:00"}, {1, "s", QString::fromUtf8("Петров")}, {2, "s", QString::fromUtf8("Иван")},
        {4, "s", QString::fromUtf8("Тест")}, {5, "d", "1899-12-30T00:10:00"}, {6, "n", 3}, {7, "n", 3},
        {8, "n", 4.5}, {9, "n", 100}, {10, "n", 5},
    };
    for (const auto& c : cells) {
        const QJsonObject cell = first[c.column].toObject();
        EXPECT_EQ(cell["t"].toString().toStdString(), c.type) << "column " << c.column;
        if (c.value.isDouble()) EXPECT_NEAR(cell["v"].toDouble(), c.value.toDouble(), 1e-9) << "column " << c.column;
        else EXPECT_EQ(cell["v"], c.value) << "column " << c.column;
    }
    EXPECT_EQ(rows[4].toArray()[10].toObject()["v"].toInt(), 2) << "D answered none right";
}

INSTANTIATE_TEST_SUITE_P(DesktopLanguages, QzrXlsx, ::testing::Values("C", "ru_RU.UTF-8"));

TEST_F(QzrCommands, ReportIsAPdf) {
    const QString out = dir.filePath("class.pdf");
    const ProcessResult run = qzr({"report", out, classFile()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile pdf(out);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the PDF signature is checked here; the content is checked by the report test that uses
    // poppler.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(QzrCommands, OutputThatCannotBeWrittenFailsAndLeavesNoFile) {
    const QString out = dir.filePath("no/such/folder/class.xlsx");
    const ProcessResult run = qzr({"xlsx", out, classFile()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("qzr: ")) << run.err.toStdString();
    // A failed write must leave nothing at the output path.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(QzrCommands, HelpAndVersionGoToStdoutWithExitZero) {
    const ProcessResult help = qzr({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: qzr"));
    EXPECT_TRUE(help.err.isEmpty());
    const ProcessResult version = qzr({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The expected version text comes from the build's QUIZZARD_VERSION macro.
    EXPECT_EQ(version.out.toStdString(), "qzr " QUIZZARD_VERSION "\n");
}

TEST_F(QzrCommands, RefusesWhatIsNotARegularFileAtOnce) {
#ifdef Q_OS_UNIX
    // /dev/zero never ends, so reading it instead of refusing it would hang the tool.
    const ProcessResult run = qzr({"list", "/dev/zero"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(), "qzr: cannot read /dev/zero: not a regular file\n");
#else
    GTEST_SKIP() << "no /dev/zero here";
#endif
}

// Hostile files: every command names the bad stretches and never crashes.
TEST_F(QzrCommands, HostileFilesGiveWarningsNotResults) {
    const QByteArray good = recordBytes("A", "T", {1, 2});
    // Copies the good record and lets a lambda change its bytes at the RecordLayout offsets.
    const auto changed = [&](std::function<void(std::uint8_t*)> change) {
        QByteArray bytes = good;
        change(reinterpret_cast<std::uint8_t*>(bytes.data()));
        return bytes;
    };
    namespace L = RecordLayout;
    const struct {
        const char* what;
        QByteArray bad;
    } cases[] = {
        {"torn", good.left(2000)},
        {"length byte over capacity", changed([](std::uint8_t* b) { b[L::Group] = 255; })},
        {"title length over capacity", changed([](std::uint8_t* b) { b[L::TestTitle] = 121; })},
        {"counts over 100", changed([](std::uint8_t* b) {
             putI32(b + L::QuestionCount, 5000);
             putI32(b + L::QuestionCount2, 5000);
         })},
        {"row out of range", changed([](std::uint8_t* b) { putI32(b + L::Slots + L::SlotQuestionRow, -7); })},
        {"answer out of range", changed([](std::uint8_t* b) { putI32(b + L::Slots + L::SlotAnswerOrder, 99); })},
        {"box out of range", changed([](std::uint8_t* b) { putI32(b + L::Slots + L::SlotChosenBox, 6); })},
    };
    for (const auto& c : cases) {
        // Each file is the good record followed by the bad one, so the warning falls where the bad
        // record starts and only the first attempt counts.
        const QString path = write("hostile.qzr", good + c.bad);
        for (const char* command : {"list", "stats"}) {
            const ProcessResult run = qzr({command, path});
            // Bad records give warnings on stderr, not a failing exit code.
            EXPECT_EQ(run.exitCode, 0) << c.what << " " << command;
            EXPECT_TRUE(run.err.contains("offset 3472: ")) << c.what << " " << command << ": " << run.err.toStdString();
        }
        const QJsonObject stats = QJsonDocument::fromJson(qzr({"stats", "--json", path}).out).object();
        EXPECT_EQ(stats["tests"][0]["attempts"].toInt(), 1) << c.what;
    }
}

}  // namespace
