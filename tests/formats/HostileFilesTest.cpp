// Files no teacher means to import, and files made to hurt: a pipe, a device, a huge sparse file,
// UTF-16 without a byte-order mark, and banks shaped to make a reader slow. Each ends at once with
// a clear message or a correct import; the slow shapes are here so that a reader that turns
// quadratic again shows in the suite's time.
#include "BankFile.h"
#include "BankFormats.h"
#include "BankTestSupport.h"
#include "CsvFormat.h"
#include "Description.h"
#include "GiftFormat.h"
#include "MoodleXmlFormat.h"
#include "WordProcessorFormat.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Returns the message of any std::exception the action throws, or "no error", so a contains check
// fails with a readable value instead of passing on an empty string.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return "no error";
}

#ifdef Q_OS_UNIX
TEST(OddFiles, PipeIsRefusedWithoutWaitingForAWriter) {
    QTemporaryDir folder;
    // The names cover an ending that fixes the format, ".txt", no ending and a description file,
    // so each path to the content reader is checked.
    for (const char* name : {"bank.gift", "bank.txt", "bank", "test.json"}) {
        const QString path = folder.filePath(name);
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        EXPECT_TRUE(errorOf([&] { importBankFile(path); }).contains("not a regular file")) << name;
        EXPECT_TRUE(errorOf([&] { convertFile(path, folder.filePath("out.xml")); }).contains("not a regular file"));
    }
    // The last FIFO made in the loop is still there, so the description reader is checked on it
    // too.
    EXPECT_TRUE(errorOf([&] { readDescription(folder.filePath("test.json")); }).contains("not a regular file"));
}

TEST(OddFiles, DeviceIsRefused) {
    // Refused with and without a chosen format; the message starts with the path.
    EXPECT_TRUE(errorOf([] { importBankFile("/dev/zero", "gift"); }).contains("/dev/zero: not a regular file"));
    EXPECT_TRUE(errorOf([] { importBankFile("/dev/zero"); }).contains("not a regular file"));
}
#endif

TEST(OddFiles, HugeSparseFileIsRefusedBySize) {
    QTemporaryDir folder;
    QFile file(folder.filePath("huge.gift"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2 << 30 is 2147483648 bytes, which is 2048 MB, the figure the message must give; resize only
    // sets the size, so no data is written.
    ASSERT_TRUE(file.resize(qint64(2) << 30));
    file.close();
    EXPECT_TRUE(errorOf([&] { importBankFile(file.fileName()); })
                    .contains("2048 MB; a question bank of over 200 MB is not read"));
    // The size check holds even when the caller chooses a format.
    EXPECT_TRUE(errorOf([&] { importBankFile(folder.filePath("huge.gift"), "csv"); }).contains("over 200 MB"));
}

TEST(OddFiles, FolderIsRefused) {
    QTemporaryDir folder;
    // A folder path with a chosen format must still be refused as not a regular file.
    EXPECT_TRUE(errorOf([&] { importBankFile(folder.path(), "gift"); }).contains("not a regular file"));
}

// Spreadsheets save "Unicode text" as UTF-16, sometimes without the mark.
TEST(Utf16WithoutMark, CsvIsReadInItsByteOrder) {
    const QString csv = "Вопрос;Верный;Неверный\nСтолица России?;Москва;Омск\nH2O это?;вода;соль\n";
    // QStringEncoder writes no byte-order mark unless asked to, so these bytes carry none in
    // either order; the first row is the header, leaving two questions.
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(order);
        const QByteArray bytes = encoder(csv);
        const ImportResult result = importCsv(bytes);
        ASSERT_EQ(result.document.questions.size(), 2u);
        EXPECT_EQ(textOf(result.document.questions[0].question), "Столица России?");
        EXPECT_EQ(answerTexts(result.document.questions[1]).mid(0, 2), QStringList({"вода", "соль"}));
    }
}

// Shapes that took seconds to minutes: each must import in about the time of its size.
QByteArray repeated(const QByteArray& piece, int times) { return piece.repeated(times); }

TEST(SlowShapes, AnswerOfFortyThousandSpaces) {
    const QByteArray spaces = repeated(" ", 40000);
    const ImportResult text = importPlainText("Q?\n+" + spaces + "a\n-" + spaces + "\n- b\n");
    ASSERT_EQ(text.document.questions.size(), 1u);
    // The answer made only of spaces keeps its slot as an empty text between "a" and "b".
    EXPECT_EQ(answerTexts(text.document.questions[0]).mid(0, 3), QStringList({"a", "", "b"}));
    const ImportResult rtf = importWordProcessorRtf("{\\rtf1 Q?\\par +" + spaces + "a\\par -" + spaces + "b\\par}");
    ASSERT_EQ(rtf.document.questions.size(), 1u);
    // Here the spaces come before "b", so both answers have text.
    EXPECT_EQ(answerTexts(rtf.document.questions[0]).mid(0, 2), QStringList({"a", "b"}));
}

TEST(SlowShapes, ThirtyTwoThousandBoldElements) {
    const QByteArray bold = repeated("<b>x</b>", 32000);
    const ImportResult moodle = importMoodleXml(
        "<quiz><question type=\"multichoice\"><questiontext><text><![CDATA[" + bold +
        "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"0\"><text>b</text></answer></question></quiz>");
    ASSERT_EQ(moodle.document.questions.size(), 1u);
    // Counting the x's checks that no bold element was lost on the way.
    EXPECT_EQ(textOf(moodle.document.questions[0].question).count('x'), 32000);
    const ImportResult gift = importGift("[html]" + bold + " {=a ~b}");
    ASSERT_EQ(gift.document.questions.size(), 1u);
    const ImportResult rtf = importWordProcessorRtf("{\\rtf1 " + repeated("{\\b x}", 32000) + "\\par + a\\par - b\\par}");
    ASSERT_EQ(rtf.document.questions.size(), 1u);
}

TEST(SlowShapes, DeeplyNestedXmlIsRefused) {
    const QByteArray nested = "<quiz>" + repeated("<a>", 100000) + repeated("</a>", 100000) + "</quiz>";
    // The message is printed on failure, which runs the import a second time.
    EXPECT_TRUE(errorOf([&] { importMoodleXml(nested); }).contains("nested deeper than")) << errorOf([&] { importMoodleXml(nested); }).toStdString();
}

TEST(SlowShapes, DeeplyNestedHtml) {
    const QByteArray html = repeated("<div>", 20000) + "x" + repeated("</div>", 20000);
    const ImportResult moodle = importMoodleXml(
        "<quiz><question type=\"multichoice\"><questiontext><text><![CDATA[" + html +
        "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"0\"><text>b</text></answer></question></quiz>");
    ASSERT_EQ(moodle.document.questions.size(), 1u);
    // Twenty thousand nested div elements must still import, leaving only "x" as text.
    EXPECT_EQ(textOf(moodle.document.questions[0].question), "x");
    EXPECT_EQ(importGift("[html]" + html + "{=a ~b}").report.imported, 1);
}

// Qt lays out the pictures of a paragraph in quadratic time: a text keeps the first 64.
TEST(SlowShapes, TwentyThousandPicturesInOneText) {
    QByteArray html, markdown;
    for (int i = 0; i < 20000; ++i) {
        html += "<img src=\"a" + QByteArray::number(i) + ".png\">";
        markdown += "![p](b" + QByteArray::number(i) + ".png)";
    }
    for (const QByteArray& gift : {"[html]" + html + " {=a ~b}", "[markdown]" + markdown + " {=a ~b}"}) {
        const ImportResult result = importGift(gift);
        ASSERT_EQ(result.document.questions.size(), 1u);
        QStringList reasons;
        for (const ImportWarning& warning : result.report.warned) reasons << warning.reason;
        ASSERT_EQ(reasons.size(), 7);
        // 20000 pictures minus the 64 kept gives 19936 dropped; the same counts are expected from
        // HTML and from Markdown.
        EXPECT_EQ(reasons[0], "19936 picture(s) dropped beyond the most one text keeps");
        // mid(5) takes the last two of the seven warnings; the last is the note for a question
        // with only two answers.
        EXPECT_EQ(reasons.mid(5), QStringList({"and 60 more dropped", "2 answers; the other slots are empty"}));
    }
}

// Qt's Markdown reader takes time that grows with the square of the spans in a paragraph.
TEST(SlowShapes, TwentyThousandMarkdownSpans) {
    QByteArray markdown;
    for (int i = 0; i < 20000; ++i) markdown += "**b** `c` [l](x" + QByteArray::number(i) + ") ";
    const ImportResult result = importGift("[markdown]" + markdown + " {=a ~b}");
    ASSERT_EQ(result.document.questions.size(), 1u);
    // Each repetition renders as "b c l " once the Markdown marks are gone, so the text starts
    // with two such groups.
    EXPECT_TRUE(textOf(result.document.questions[0].question).startsWith("b c l b c l"));
}

TEST(SlowShapes, ManyGiftAnswersAndBraces) {
    // One correct and 30000 wrong answers make one question, expected to be skipped, not imported.
    const ImportResult many = importGift("Q {=a " + repeated("~b ", 30000) + "}");
    EXPECT_EQ(many.report.skipped.size(), 1u);
    // 30000 braces that are never closed must end in an error, and a title of colons alone in one
    // skipped question.
    EXPECT_THROW(importGift(repeated("Q {", 30000)), FormatError);
    EXPECT_EQ(importGift("::" + repeated(":", 60000)).report.skipped.size(), 1u);
}

}  // namespace
