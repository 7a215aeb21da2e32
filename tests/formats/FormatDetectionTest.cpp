// The format of a bank whose name does not settle it (.txt, no ending, an unknown one) comes from
// its content; the summary says which format was read.
#include "AikenFormat.h"
#include "BankFormats.h"
#include "BankTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char kAiken[] = "Какой газ мы вдыхаем?\nA) Азот\nB) Кислород\nANSWER: B\n\nСколько ног у паука?\nA)6\nB)8\nANSWER: B\n";
const char kGift[] = "// GIFT\n::Столица::Столица России? {=Москва ~Казань ~Омск}\n";
const char kLayout[] = "Сколько будет 2 + 2?\n+ 4\n- 5\n";
// A char16_t literal is stored in the host's byte order; the size minus 2 drops its terminating
// zero character.
const char16_t kUtf16Aiken[] = u"Q?\nA) a\nB) b\nANSWER: A\n";  // as saved without a byte-order mark

struct ContentCase {
    const char* name;
    QByteArray bytes;
    // An empty format means bankFormatOfContent is expected to give no format for these bytes.
    const char* format;  // empty when the content does not tell
};

class FormatOfContent : public testing::TestWithParam<ContentCase> {};

TEST_P(FormatOfContent, IsRecognized) { EXPECT_EQ(bankFormatOfContent(GetParam().bytes), GetParam().format); }

// Each case's name becomes the test's name, so it must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Banks, FormatOfContent,
    testing::Values(ContentCase{"Aiken", kAiken, "aiken"},
                    ContentCase{"AikenCrLf", QByteArray(kAiken).replace("\n", "\r\n"), "aiken"},
                    ContentCase{"Gift", kGift, "gift"},
                    ContentCase{"GiftMultiline", "Столица?\n{\n=Москва\n~Омск\n}\n", "gift"},
                    ContentCase{"GiftEscapedBraceIsNotAnAnswer", "Множество \\{a = b\\}\n", ""},
                    ContentCase{"WordProcessorLayout", kLayout, "text"},
                    ContentCase{"Rtf", "{\\rtf1\\ansi Q\\par + a\\par}", "rtf"},
                    ContentCase{"MoodleXml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- bank -->\n<quiz>", "moodle-xml"},
                    ContentCase{"OtherXml", "<?xml version=\"1.0\"?><html/>", ""},
                    ContentCase{"Json", "{\n  \"title\": \"T\",\n  \"questions\": []\n}", "json"},
                    ContentCase{"Utf16Aiken", QByteArray(reinterpret_cast<const char*>(kUtf16Aiken), sizeof kUtf16Aiken - 2),
                                "aiken"},
                    ContentCase{"Prose", "Просто текст.\nБез вопросов.\n", ""},
                    ContentCase{"Binary", QByteArray("\x00\x01\x02\xff", 4), ""}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

class BankFile : public testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because googletest's ASSERT macros can only stand in
    // functions returning void. The QFile closes at the end of this function, so the bytes are
    // written out before the path is imported.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir folder_;
};

// Platforms save Aiken as .txt; it used to be read as the word-processor layout and give nothing.
TEST_F(BankFile, AikenSavedAsTxtIsReadAsAiken) {
    // kAiken holds two questions, each ending with an ANSWER line.
    const ImportResult result = importBankFile(write("bank.txt", kAiken));
    EXPECT_EQ(result.report.format, "aiken");
    EXPECT_EQ(result.report.imported, 2);
    EXPECT_TRUE(summaryText("bank.txt", result.report).startsWith("bank.txt, read as Aiken: 2 questions imported"));
}

// No ending, an unknown ending and the ambiguous ".txt" all leave the format to the content.
TEST_F(BankFile, ContentDecidesWhenTheNameDoesNot) {
    EXPECT_EQ(importBankFile(write("bank", kGift)).report.format, "gift");
    EXPECT_EQ(importBankFile(write("bank.dat", kLayout)).report.format, "text");
    EXPECT_EQ(importBankFile(write("notes.txt", kLayout)).report.format, "text");
    EXPECT_EQ(importBankFile(write("export.txt", kGift)).report.format, "gift");
}

TEST_F(BankFile, NameOrChosenFormatWinsOverContent) {
    EXPECT_EQ(importBankFile(write("bank.gift", kGift)).report.format, "gift");
    // The ".aiken" ending wins over content that looks like the word-processor layout, so the
    // import fails instead of switching format.
    EXPECT_THROW(importBankFile(write("bank.aiken", kLayout)), FormatError);
    // The format named by the caller wins too: Aiken content is read as the text layout.
    EXPECT_EQ(importBankFile(write("bank2.txt", kAiken), "text").report.format, "text");
}

TEST_F(BankFile, ContentThatTellsNothingIsAnError) {
    // try and catch rather than EXPECT_THROW, so the error's message can be checked; FAIL marks
    // the case where nothing was thrown.
    try {
        importBankFile(write("bank", "Просто текст.\n"));
        FAIL() << "no error";
    } catch (const FormatError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("cannot tell the format")) << error.what();
    }
}

TEST(AikenOptions, WithoutASpaceAfterTheLetter) {
    // Options may follow their letter with ")" or "." and no space, and extra spaces before an
    // option's text are dropped; the answer list always has five slots, unused ones empty.
    const ImportResult result =
        importAiken("Верно?\nA)Correct\nB.Wrong\nC)  Third\nANSWER: A\n\nA.S. Пушкин написал?\nA)Онегина\nB)Мцыри\nANSWER: A\n");
    ASSERT_EQ(result.document.questions.size(), 2u) << skippedReasons(result.report).join('\n').toStdString();
    EXPECT_EQ(answerTexts(result.document.questions[0]), QStringList({"Correct", "Wrong", "Third", "", ""}));
    // "A.S." opens the second question after the empty line, so it is the question's text, not an
    // option.
    EXPECT_EQ(textOf(result.document.questions[1].question), "A.S. Пушкин написал?");
    EXPECT_EQ(answerTexts(result.document.questions[1]).mid(0, 2), QStringList({"Онегина", "Мцыри"}));
}

// A second line of a question that starts like an option is one only as the next letter.
TEST(AikenOptions, OutOfTurnLetterWithoutSpaceIsAnError) {
    // "C." comes right after option A, and C is not the next letter, so it is not taken as an
    // option; the test expects the whole import to fail.
    EXPECT_THROW(importAiken("Q?\nA)a\nC.S. Lewis\nANSWER: A\n"), FormatError);
}

}  // namespace
