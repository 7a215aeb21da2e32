// Banks written the way teachers and platforms write them: what is imported, what is warned,
// and what is left out with its place and reason.
#include "AikenFormat.h"
#include "BankTestSupport.h"
#include "Cp1251.h"
#include "CsvFormat.h"
#include "GiftFormat.h"
#include "MoodleXmlFormat.h"
#include "WordProcessorFormat.h"

#include <QTemporaryDir>
#include <QTextCharFormat>

#include <gtest/gtest.h>

namespace {

// Collects the plain text of every imported question in document order, so one comparison checks
// both which questions survived and their order.
QStringList questionTexts(const TestDocument& test) {
    QStringList texts;
    for (const AuthoredQuestion& question : test.questions) texts << textOf(question.question);
    return texts;
}

TEST(GiftImport, KeepsSingleAnswerQuestionsAndListsTheRest) {
    const ImportResult result = importGift(fixture("mixed.gift.txt"));
    // The GIFT missing-word form becomes a question whose text holds "_____" where the answer
    // braces stood.
    EXPECT_EQ(questionTexts(result.document),
              QStringList({"Какова формула воды?", "Столица России?", "Земля круглая.", "Сколько будет 1 = 1 {да}?",
                           "Москва — столица _____ и крупнейший город."}));
    // imported counts only the questions kept; skipped ones appear in skippedReasons and warned
    // ones are still counted here.
    EXPECT_EQ(result.report.imported, 5);
    // Every question is compared as five answer slots. Slots past the bank's own answers are empty
    // strings, and the correct answer comes first.
    EXPECT_EQ(answerTexts(result.document.questions[0]), QStringList({"H₂O", "HO₂", "H₂O₂", "", ""}));
    EXPECT_EQ(answerTexts(result.document.questions[1]), QStringList({"Москва", "Казань", "Омск", "Тула", "Сочи"}));
    // A true/false question becomes a two-answer question, Верно then Неверно, and is also listed
    // among the warnings.
    EXPECT_EQ(answerTexts(result.document.questions[2]), QStringList({"Верно", "Неверно", "", "", ""}));
    // The ':' and '~' inside these answers arrive as plain text and do not split the answer.
    EXPECT_EQ(answerTexts(result.document.questions[3]), QStringList({"да: так", "нет ~ никак", "", "", ""}));
    EXPECT_EQ(answerTexts(result.document.questions[4]), QStringList({"России", "Франции", "", "", ""}));
    // Four warnings against five imported questions. warned[].question is an index into
    // document.questions, so warned[0] refers to the first question.
    ASSERT_EQ(result.report.warned.size(), 4u);
    EXPECT_EQ(result.report.warned[0].question, 0);
    EXPECT_TRUE(result.report.warned[1].reason.contains("true/false"));
    // Each skipped question reads "line N <question text>: reason". N is the line where the
    // question starts in the file, and the list follows file order.
    EXPECT_EQ(skippedReasons(result.report),
              QStringList({"line 14 Короткий: short answer question; a test holds only questions with one correct answer",
                           "line 16 Число: numerical question; a test holds only questions with one correct answer",
                           "line 18 Сочинение: essay question; a test holds only questions with one correct answer",
                           "line 20 Пары: matching question; a test holds only questions with one correct answer",
                           "line 22 Много: 6 answers; a test question holds at most five",
                           "line 24 Два верных: several correct answers (partial marks); a test question has one correct answer",
                           "line 26 Нет верного: no correct answer",
                           "line 28 Просто описание без ответов.: description question; a test holds only questions with one correct answer"}));
}

// After the [html] marker the markup becomes formatting: <sub> gives a subscript run in the
// question, and <b> leaves only its text, "соль", in the answer.
TEST(GiftImport, HtmlQuestionKeepsItsFormatting) {
    const ImportResult result = importGift("[html]H<sub>2</sub>O — это? {=вода ~<b>соль</b>}");
    ASSERT_EQ(result.document.questions.size(), 1u);
    EXPECT_TRUE(hasVerticalAlignment(result.document.questions[0].question, QTextCharFormat::AlignSubScript));
    EXPECT_EQ(textOf(result.document.questions[0].answers[1]), "соль");
}

TEST(AikenImport, BothOptionStylesAndTheRules) {
    const ImportResult result = importAiken(
        "Какой газ мы вдыхаем?\nA) Азот\nB. Кислород\nC) Углекислый газ\nANSWER: B\n\n"
        "Сколько ног у паука?\nA) 6\nB) 8\nC) 10\nD) 4\nE) 12\nF) 2\nANSWER: B\n\n"
        "Без ответа?\nA) да\nB) нет\n");
    ASSERT_EQ(result.document.questions.size(), 1u);
    EXPECT_EQ(answerTexts(result.document.questions[0]), QStringList({"Кислород", "Азот", "Углекислый газ", "", ""}));
    // The one kept question carries one warning; its reason is not checked here.
    EXPECT_EQ(result.report.warned.size(), 1u);
    EXPECT_EQ(skippedReasons(result.report),
              QStringList({"line 7 Сколько ног у паука?: 6 answers; a test question holds at most five",
                           "line 16 Без ответа?: no correct answer"}));
}

TEST(MoodleXmlImport, PicturesFormattingTrueFalseAndOtherTypes) {
    // The bank carries its pictures inside the file. One is checked by its 4×3 size and its red
    // top-left pixel, so a wrong decoding shows.
    const ImportResult result = importMoodleXml(fixture("bank.xml"));
    ASSERT_EQ(result.document.questions.size(), 3u);
    const AuthoredQuestion& picture = result.document.questions[0];
    EXPECT_EQ(textOf(picture.question), "Какого цвета фигура? E = mc2");
    // Superscript markup in the question text keeps its formatting; textOf gives only the
    // characters, "mc2".
    EXPECT_TRUE(hasVerticalAlignment(picture.question, QTextCharFormat::AlignSuperScript));
    ASSERT_EQ(picturesOf(picture.question).size(), 1u);
    EXPECT_EQ(picturesOf(picture.question)[0].size(), QSize(4, 3));
    EXPECT_EQ(picturesOf(picture.question)[0].pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(textOf(picture.answers[0]), "Красного");
    ASSERT_EQ(picturesOf(picture.answers[0]).size(), 1u);
    // mid(1) skips the first answer, which has a picture and is checked on its own above.
    EXPECT_EQ(answerTexts(picture).mid(1), QStringList({"Синего", "Зелёного", "Жёлтого", "Белого"}));

    // A Moodle true/false question yields the same Верно/Неверно pair as a GIFT one.
    EXPECT_EQ(answerTexts(result.document.questions[1]), QStringList({"Верно", "Неверно", "", "", ""}));
    EXPECT_EQ(picturesOf(result.document.questions[2].question).size(), 1u);
    // The line numbers in the skip reasons are lines of the XML file where each skipped question
    // starts.
    EXPECT_EQ(result.report.warned.size(), 2u);
    EXPECT_EQ(skippedReasons(result.report),
              QStringList({"line 34 Два верных: several correct answers (partial marks); a test question has one correct answer",
                           "line 42 Короткий: short answer question; a test holds only questions with one correct answer",
                           "line 47 Пропуски: embedded answers (cloze) question; a test holds only questions with one correct answer",
                           "line 51 Опишите опыт Резерфорда.: essay question; a test holds only questions with one correct answer"}));
}

// A bank that names a file on this computer as a picture: the file is not read (it could be
// /dev/zero, a pipe, or a picture that is not the teacher's), so no picture comes of it.
struct FileNamingBank {
    // Becomes the instance name through the lambda at the end of INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // The importer under test. importGift and importMoodleXml both fit this signature.
    ImportResult (*import)(const QByteArray&, const ImportOptions&);
    // QString::arg replaces every %1, so the question and the answer both name the same file.
    const char* text;  // %1 is the path of a readable picture
};

class PictureFromFile : public testing::TestWithParam<FileNamingBank> {};

TEST_P(PictureFromFile, IsNotRead) {
    QTemporaryDir folder;
    const QString path = folder.filePath("private.png");
    // The picture really exists and is readable, so an empty result shows the file was not read,
    // rather than that it was not found.
    ASSERT_TRUE(samplePicture(Qt::red).save(path));
    // Default ImportOptions; the bank text becomes UTF-8 bytes as a file would hold them.
    const ImportResult result = GetParam().import(QString(GetParam().text).arg(path).toUtf8(), {});
    ASSERT_EQ(result.document.questions.size(), 1u);
    const AuthoredQuestion& question = result.document.questions[0];
    // The question is still imported: its text and answers survive, only the pictures are dropped.
    EXPECT_TRUE(picturesOf(question.question).empty());
    EXPECT_TRUE(picturesOf(question.answers[0]).empty());
    // The answer that named the picture keeps its text "a" in the first, correct slot.
    EXPECT_EQ(answerTexts(question).mid(0, 2), QStringList({"a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(
    Banks, PictureFromFile,
    testing::Values(
        FileNamingBank{"GiftHtml", importGift, "[html]Q <img src=\"%1\"> {=a<img src\\=\"%1\"> ~b}"},
        FileNamingBank{"GiftMarkdown", importGift, "[markdown]Q ![p](%1) {=a![p](%1) ~b}"},
        FileNamingBank{"MoodleHtml", importMoodleXml,
                       "<quiz><question type=\"multichoice\"><questiontext><text>Q &lt;img src=\"%1\"&gt;</text></questiontext>"
                       "<answer fraction=\"100\"><text>a&lt;img src=\"file://%1\"&gt;</text></answer>"
                       "<answer fraction=\"0\"><text>b</text></answer></question></quiz>"},
        FileNamingBank{"MoodleMarkdown", importMoodleXml,
                       "<quiz><question type=\"multichoice\"><questiontext format=\"markdown\"><text>Q ![p](%1)</text>"
                       "</questiontext><answer fraction=\"100\" format=\"markdown\"><text>a ![p](%1)</text></answer>"
                       "<answer fraction=\"0\"><text>b</text></answer></question></quiz>"}),
    [](const testing::TestParamInfo<FileNamingBank>& info) { return std::string(info.param.name); });

TEST(WordProcessorImport, RtfKeepsFormattingAndPictures) {
    // The RTF keeps the authors' "1." numbering as question text and keeps subscript runs in the
    // answers.
    const ImportResult result = importWordProcessorRtf(fixture("teacher.rtf"));
    ASSERT_EQ(result.document.questions.size(), 2u);
    const AuthoredQuestion& formula = result.document.questions[0];
    EXPECT_EQ(textOf(formula.question), "1. Формула воды?");
    EXPECT_EQ(answerTexts(formula), QStringList({"H2O", "HO2", "H2O2", "", ""}));
    EXPECT_TRUE(hasVerticalAlignment(formula.answers[0], QTextCharFormat::AlignSubScript));
    const AuthoredQuestion& picture = result.document.questions[1];
    EXPECT_EQ(textOf(picture.question), "2. Что на рисунке?");
    ASSERT_EQ(picturesOf(picture.question).size(), 1u);
    // The embedded picture is checked by one pixel, (0, 128, 0).
    EXPECT_EQ(picturesOf(picture.question)[0].pixelColor(1, 1), QColor(0, 128, 0));
    EXPECT_EQ(answerTexts(picture), QStringList({"Зелёный", "Красный", "", "", ""}));
    // Places in an RTF document are counted in paragraphs, not lines.
    EXPECT_EQ(skippedReasons(result.report), QStringList({"paragraph 10 3. Вопрос без ответа: no correct answer"}));
}

TEST(WordProcessorImport, PlainTextLayout) {
    const ImportResult result = importPlainText(
        "Сколько будет 2 + 2?\n+ 4\n- 5\n-  3\n\nСтолица Франции?\n- Лион\n+ Париж\n- Ницца\n- Марсель\n- Тулуза\n- Лилль\n");
    ASSERT_EQ(result.document.questions.size(), 1u);
    EXPECT_EQ(answerTexts(result.document.questions[0]), QStringList({"4", "5", "3", "", ""}));
    EXPECT_EQ(skippedReasons(result.report), QStringList({"line 6 Столица Франции?: 6 answers; a test question holds at most five"}));
}

TEST(CsvImport, Cp1251SemicolonsHeaderAndQuotedCells) {
    // The bytes are Windows-1251 and use semicolons, so the importer has to detect both. The first
    // row is a header and is not imported. A doubled quote inside a quoted cell is one quote, and
    // the quoted ';' and newline stay in the text.
    const std::string csv = toCp1251(
        "Вопрос;Верный ответ;Неверный 1;Неверный 2\r\n"
        "\"Сколько; будет\n2 + 2?\";4;5;\"3 \"\"три\"\"\"\r\n"
        "Один ответ;да;;\r\n"
        ";;;\r\n"
        "Без верного;;нет;никогда\r\n");
    const ImportResult result = importCsv(QByteArray::fromStdString(csv));
    ASSERT_EQ(result.document.questions.size(), 1u);
    EXPECT_EQ(textOf(result.document.questions[0].question), "Сколько; будет\n2 + 2?");
    EXPECT_EQ(answerTexts(result.document.questions[0]), QStringList({"4", "5", "3 \"три\"", "", ""}));
    EXPECT_EQ(skippedReasons(result.report),
              QStringList({"line 4 Один ответ: only one answer; a test question needs at least two",
                           "line 6 Без верного: no correct answer"}));
}

TEST(CsvImport, Utf8TabsWithoutHeader) {
    // Tabs separate the cells here, and the first row is a question, so it is not taken for a
    // header. The second cell is the correct answer. The second row has six answer cells, one too
    // many.
    const ImportResult result = importCsv("Столица России?\tМосква\tОмск\tТула\tСочи\tКазань\nЛишний\tа\tб\tв\tг\tд\tе\n");
    ASSERT_EQ(result.document.questions.size(), 1u);
    EXPECT_EQ(answerTexts(result.document.questions[0]), QStringList({"Москва", "Омск", "Тула", "Сочи", "Казань"}));
    EXPECT_TRUE(result.report.warned.empty());
    EXPECT_EQ(skippedReasons(result.report), QStringList({"line 2 Лишний: 6 answers; a test question holds at most five"}));
}

}  // namespace
