// Test files built by writeTestFile and by the qzt tool, read back through both readers.
#include "BlackBoxReaders.h"
#include "RtfWriter.h"
#include "TestFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Path to the built qzt binary, from the build-time QUIZZARD_BINARY_DIR definition.
const QString kQzt = QStringLiteral(QUIZZARD_BINARY_DIR) + "/tools/qzt/qzt";

// Turns a hex cell from mdbExport or mdb-reader into bytes, inflates them as one zlib stream and
// returns the result as a string for comparing with the RTF that went in.
std::string inflatedHex(const std::string& hex) {
    const auto bytes = inflateWhole(fromHex(hex));
    return {bytes.begin(), bytes.end()};
}

// Every setting gets a value, allowReturn false and resultHere true, so the exported flags read
// "0" and "1".
TestSpec threeQuestions() {
    TestSpec spec;
    spec.title = "Физика, 9 класс";
    spec.questionCountForAnswer = 2;
    spec.timeForAnswer = 15;
    spec.answerBalls = 5;
    spec.allowReturn = false;
    spec.resultHere = true;
    for (int i = 1; i <= 3; ++i) {
        QuestionSpec q{plainTextToRtf(QString("Вопрос %1").arg(i)), {}};
        for (int k = 1; k <= 5; ++k) q.answers.push_back(plainTextToRtf(QString("Ответ %1").arg(k)));
        spec.questions.push_back(q);
    }
    return spec;
}

}  // namespace

// mdbExport gives TestInfo as a header row and one value row, and Test as a header and one row per
// question with columns Q and A1 to A5, each cell inflating to exactly the RTF written.
TEST(TestFileBuilder, SettingsAndPackedTextsReadBackInBothReaders) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Физика.qzt");
    const TestSpec spec = threeQuestions();
    writeTestFile(path.toStdString(), spec);

    const ExportedTable info = mdbExport(path, "TestInfo");
    ASSERT_EQ(info.size(), 2u);
    std::vector<std::string> header, values;
    for (const auto& cell : info[0]) header.push_back(cell.text);
    for (const auto& cell : info[1]) values.push_back(cell.text);
    EXPECT_EQ(header, (std::vector<std::string>{"TestTitle", "QuestionCountForAnswer", "TimeForAnswer",
                                                "AnswerBalls", "AllowReturn", "ResultHere"}));
    EXPECT_EQ(values, (std::vector<std::string>{"Физика, 9 класс", "2", "15", "5", "0", "1"}));

    const ExportedTable test = mdbExport(path, "Test");
    ASSERT_EQ(test.size(), 4u);
    EXPECT_EQ(test[0][0].text, "Q");
    EXPECT_EQ(test[0][5].text, "A5");
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(inflatedHex(test[row + 1][0].text), spec.questions[row].question.toStdString());
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(inflatedHex(test[row + 1][k + 1].text), spec.questions[row].answers[k].toStdString());
    }

    // The second reader is optional: without node or mdb-reader the test is skipped here, after
    // the mdbExport checks have already run. Its dump keeps each table's rows in a "rows" array
    // and each OLE value as an object with a "hex" field.
    const auto dump = mdbReaderDump(path);
    if (!dump) GTEST_SKIP() << "no mdb-reader dump: node or mdb-reader missing";
    const QJsonObject settings = dump->value("TestInfo").toObject().value("rows").toArray()[0].toObject();
    EXPECT_EQ(settings.value("TestTitle").toString(), "Физика, 9 класс");
    EXPECT_EQ(settings.value("AnswerBalls").toInt(), 5);
    EXPECT_EQ(settings.value("ResultHere").toBool(), true);
    const QJsonArray rows = dump->value("Test").toObject().value("rows").toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(inflatedHex(rows[2].toObject().value("A5").toObject().value("hex").toString().toStdString()),
              spec.questions[2].answers[4].toStdString());
}

// Unset QuestionCountForAnswer, TimeForAnswer and AnswerBalls become NULL cells, but an unset
// AllowReturn is written as 0; a question with one answer leaves A2 to A5 NULL.
TEST(TestFileBuilder, UnsetSettingsAndMissingAnswersAreNull) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nulls.qzt");
    TestSpec spec;
    spec.questionCountForAnswer = std::nullopt;
    spec.timeForAnswer = std::nullopt;
    spec.answerBalls = std::nullopt;
    spec.allowReturn = std::nullopt;
    spec.questions.push_back({plainTextToRtf("?"), {plainTextToRtf("a")}});
    writeTestFile(path.toStdString(), spec);
    const ExportedTable info = mdbExport(path, "TestInfo");
    ASSERT_EQ(info.size(), 2u);
    for (int column : {1, 2, 3}) EXPECT_TRUE(info[1][column].isNull) << column;
    EXPECT_EQ(info[1][4].text, "0");
    const ExportedTable test = mdbExport(path, "Test");
    ASSERT_EQ(test.size(), 2u);
    EXPECT_FALSE(test[1][1].isNull);
    for (int column : {2, 3, 4, 5}) EXPECT_TRUE(test[1][column].isNull) << column;

    // Six answers are one more than the Test table's answer columns, so writeTestFile throws
    // runtime_error.
    spec.questions[0].answers.resize(6);
    EXPECT_THROW(writeTestFile(dir.filePath("six.qzt").toStdString(), spec), std::runtime_error);
}

// Fixture for qzt write: each test gets its own temporary folder with picture files that the JSON
// descriptions refer to by relative name.
class QztWrite : public ::testing::Test {
protected:
    // Saves a 12×8 blue image as PNG and as JPG, a .png file holding plain text, and on Unix a
    // FIFO named pipe.png for the refusal of something that is not a regular file. A failed ASSERT
    // here ends the test before its body runs.
    void SetUp() override {
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(dir.filePath("flag.png")));
        ASSERT_TRUE(picture.save(dir.filePath("flag.jpg")));
        QFile notAPicture(dir.filePath("broken.png"));
        ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("not a png");
#ifdef Q_OS_UNIX
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600), 0);
#endif
    }

    // Every call overwrites the same test.json; the QFile closes when it goes out of scope on
    // return, so the JSON is on disk before qzt reads it.
    QString describe(const QByteArray& json) const {
        const QString path = dir.filePath("test.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return path;
    }

    // With questionCount 2 a test needs at least 3 questions, so the default count is the smallest
    // the tool accepts; each question carries the five answers the tool requires.
    static QJsonObject goodDescription(int questionCount = 3) {
        QJsonArray questions;
        for (int i = 0; i < questionCount; ++i)
            questions.append(QJsonObject{{"question", QString("Вопрос %1").arg(i)},
                                         {"answers", QJsonArray{"да", "нет", "может быть", "никогда", "всегда"}}});
        return {{"title", "Проба"},
                {"settings", QJsonObject{{"questionCount", 2}, {"minutes", 15}, {"answerBalls", 10},
                                         {"allowReturn", true}, {"resultHere", false}}},
                {"questions", questions}};
    }

    static QByteArray toJson(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

    QTemporaryDir dir;
};

// The first question mixes text with a picture, and its answers use each form: picture, raw RTF,
// text object and plain string.
TEST_F(QztWrite, PicturesAndRawRtfAreEmbedded) {
    QJsonObject description = goodDescription();
    QJsonArray questions = description.value("questions").toArray();
    QJsonObject first = questions[0].toObject();
    first["question"] = QJsonObject{{"text", "Чей флаг?"}, {"image", "flag.png"}};
    first["answers"] = QJsonArray{QJsonObject{{"image", "flag.jpg"}}, QJsonObject{{"rtf", "{\\rtf1 raw}"}}, QJsonObject{{"text", "просто"}}, "c", "d"};
    questions[0] = first;
    description["questions"] = questions;
    const QString out = dir.filePath("out.qzt");
    const ProcessResult result = runProgram(kQzt, {"write", describe(toJson(description)), out});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const ExportedTable test = mdbExport(out, "Test");
    ASSERT_EQ(test.size(), 4u);
    QFile png(dir.filePath("flag.png")), jpg(dir.filePath("flag.jpg"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly) && jpg.open(QIODevice::ReadOnly));
    // Line breaks are removed because the encoded text or the picture hex may be split across
    // lines.
    const auto withoutLineBreaks = [](std::string rtf) {
        std::erase(rtf, '\r');
        std::erase(rtf, '\n');
        return rtf;
    };
    const std::string question = withoutLineBreaks(inflatedHex(test[1][0].text));
    // The question text appears as RTF hex escapes of its characters, and the picture as a \pict
    // group with pngblip, its 12×8 size and the file's bytes in hex.
    EXPECT_NE(question.find("\\'d7\\'e5\\'e9 \\'f4\\'eb\\'e0\\'e3?"), std::string::npos);
    EXPECT_NE(question.find("{\\pict\\pngblip\\picw12\\pich8"), std::string::npos);
    EXPECT_NE(question.find(png.readAll().toHex().toStdString()), std::string::npos);
    const std::string answer = withoutLineBreaks(inflatedHex(test[1][1].text));
    EXPECT_NE(answer.find("{\\pict\\jpegblip"), std::string::npos);
    EXPECT_NE(answer.find(jpg.readAll().toHex().toStdString()), std::string::npos);
    // Raw RTF is stored unchanged, and a text object gives the same RTF as plainTextToRtf.
    EXPECT_EQ(inflatedHex(test[1][2].text), "{\\rtf1 raw}");
    EXPECT_EQ(inflatedHex(test[1][3].text), plainTextToRtf("просто").toStdString());
}

// Each bad description must fail with exit code 1 and its message and leave the output file's
// earlier contents as they were.
TEST_F(QztWrite, BadDescriptionsAreRefusedAndLeaveNoFile) {
    // with, withSetting and withFirstQuestion each start from a fresh good description and change
    // one value, so every case holds just one fault.
    const auto with = [](const QString& key, const QJsonValue& value) {
        QJsonObject description = goodDescription();
        description[key] = value;
        return toJson(description);
    };
    const auto withSetting = [&](const QString& key, const QJsonValue& value) {
        QJsonObject settings = goodDescription().value("settings").toObject();
        settings[key] = value;
        return with("settings", settings);
    };
    const auto withFirstQuestion = [&](const QJsonObject& question) {
        QJsonArray questions = goodDescription().value("questions").toArray();
        questions[0] = question;
        return with("questions", questions);
    };
    const QJsonArray fiveAnswers{"a", "b", "c", "d", "e"};
    struct Case {
        const char* what;
        QByteArray json;
        const char* message;
    };
    std::vector<Case> cases = {
        {"not JSON", "{\"title\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "expected an object"},
        {"no title", with("title", QJsonValue()), "title: expected a text"},
        {"minutes too large", withSetting("minutes", 1440), "settings.minutes: must be 1 to 1439"},
        {"fractional count", withSetting("questionCount", 2.5), "settings.questionCount: expected a whole number"},
        {"text for a flag", withSetting("allowReturn", "yes"), "settings.allowReturn: expected true or false"},
        {"too few questions", with("questions", QJsonArray{goodDescription().value("questions").toArray()[0]}),
         "questions: 1 questions given; a test of 2 needs at least 3"},
        {"four answers", withFirstQuestion({{"question", "q"}, {"answers", QJsonArray{"a", "b", "c", "d"}}}),
         "questions[0].answers: expected 5 answers"},
        {"no question", withFirstQuestion({{"answers", fiveAnswers}}), "questions[0]: \"question\" is missing"},
        {"number as answer",
         withFirstQuestion({{"question", "q"}, {"answers", QJsonArray{"a", 5, "c", "d", "e"}}}),
         "questions[0].answers[1]: expected a text"},
        {"missing picture", withFirstQuestion({{"question", QJsonObject{{"image", "nowhere.png"}}}, {"answers", fiveAnswers}}),
         "questions[0].question: cannot read picture"},
        {"broken picture", withFirstQuestion({{"question", QJsonObject{{"image", "broken.png"}}}, {"answers", fiveAnswers}}),
         "is not a readable PNG image"},
        {"unknown picture type", withFirstQuestion({{"question", QJsonObject{{"image", "x.gif"}}}, {"answers", fiveAnswers}}),
         "neither .png nor .jpg"},
        {"empty answer object", withFirstQuestion({{"question", "q"}, {"answers", QJsonArray{QJsonObject{}, "b", "c", "d", "e"}}}),
         "questions[0].answers[0]: expected \"rtf\", \"text\" or \"image\""},
        {"title too long", with("title", QString(256, 'x')), "title: longer than 255 characters"},
    };
#ifdef Q_OS_UNIX
    // Only on Unix, where SetUp made the FIFO.
    cases.push_back({"picture that is a pipe",
                     withFirstQuestion({{"question", QJsonObject{{"image", "pipe.png"}}}, {"answers", fiveAnswers}}),
                     "pipe.png is not a file"});
#endif
    // kept.qzt is written first so each refused run can be checked for leaving it untouched.
    const QString out = dir.filePath("kept.qzt");
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("previous contents");
    kept.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessResult result = runProgram(kQzt, {"write", describe(c.json), out});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "previous contents");
    }
    // The folder may then hold no other .qzt file, hidden ones included, so a refused write leaves
    // no temporary file beside the output.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.qzt*"}, QDir::Files | QDir::Hidden), QStringList{"kept.qzt"});

    // A missing description and an output in a missing folder give exit code 1; an unknown command
    // gives 2.
    EXPECT_EQ(runProgram(kQzt, {"write", dir.filePath("absent.json"), out}).exitCode, 1);
    EXPECT_EQ(runProgram(kQzt, {"write", describe(toJson(goodDescription())), dir.filePath("no/dir/x.qzt")}).exitCode, 1);
    EXPECT_EQ(runProgram(kQzt, {"frobnicate"}).exitCode, 2);
}

// TestInfo columns 1 to 4 must read 10, 15, 10 and 1, the Test table must hold at least 40
// questions besides its header row, and every cell must inflate to text starting with {\rtf1;
// rfind(..., 0) == 0 checks only that start.
TEST(DemoTest, GeographyDescriptionBuildsAFullTest) {
    QTemporaryDir dir;
    const QString out = dir.filePath("География.qzt");
    const ProcessResult result =
        runProgram(kQzt, {"write", QStringLiteral(QUIZZARD_SOURCE_DIR) + "/resources/demo/geography.json", out});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const ExportedTable info = mdbExport(out, "TestInfo");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1][1].text, "10");
    EXPECT_EQ(info[1][2].text, "15");
    EXPECT_EQ(info[1][3].text, "10");
    EXPECT_EQ(info[1][4].text, "1");
    const ExportedTable test = mdbExport(out, "Test");
    EXPECT_GE(test.size(), 41u);
    for (std::size_t row = 1; row < test.size(); ++row)
        for (std::size_t column = 0; column < 6; ++column)
            EXPECT_EQ(inflatedHex(test[row][column].text).rfind("{\\rtf1", 0), 0u) << row << "," << column;
}

TEST_F(QztWrite, ConvertMovesABankIntoATestAndOutAgain) {
    const QString bank = dir.filePath("bank.gift.txt");
    QFile gift(bank);
    ASSERT_TRUE(gift.open(QIODevice::WriteOnly));
    // Two multiple-choice questions and one essay; the import reports 2 questions and mentions the
    // essay, which is not counted.
    gift.write("::Q1:: Столица Франции? {=Париж ~Лион ~Марсель}\n\n"
               "::Q2:: Что такое H₂O? {=вода ~соль ~лёд ~пар ~снег}\n\n"
               "::E:: Опишите опыт {}\n");
    gift.close();
    const QString test = dir.filePath("bank.qzt");
    const ProcessResult in = runProgram(kQzt, {"convert", bank, test});
    EXPECT_EQ(in.exitCode, 0) << in.err.toStdString();
    EXPECT_TRUE(in.out.contains("2 questions imported")) << in.out.toStdString();
    EXPECT_TRUE(in.out.contains("essay")) << in.out.toStdString();

    const ProcessResult dump = runProgram(kQzt, {"dump", test});
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_TRUE(dump.out.contains("Париж")) << dump.out.toStdString();

    const QString moodle = dir.filePath("back.xml");
    // Converting back with --to moodle-xml reports the same two questions.
    const ProcessResult out = runProgram(kQzt, {"convert", "--to", "moodle-xml", test, moodle});
    EXPECT_EQ(out.exitCode, 0) << out.err.toStdString();
    EXPECT_TRUE(out.out.contains("2 questions imported")) << out.out.toStdString();

    // A missing source gives exit code 1, a missing destination path 2.
    EXPECT_EQ(runProgram(kQzt, {"convert", dir.filePath("absent.gift.txt"), test}).exitCode, 1);
    EXPECT_EQ(runProgram(kQzt, {"convert", bank}).exitCode, 2);
}

// --help and --version print to stdout with exit code 0, and the version line starts with "qzt
// 0.".
TEST(QztManners, HelpAndVersionGoToStandardOutput) {
    const ProcessResult help = runProgram(kQzt, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("qzt convert"));
    const ProcessResult version = runProgram(kQzt, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("qzt 0.")) << version.out.toStdString();
}
