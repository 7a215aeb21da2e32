// Files that are not in their format, truncated, in an unknown encoding or with broken
// pictures: a clear error naming the place, and no test.
#include "BankFormats.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One malformed bank: the bytes written to disk, the format name handed to importBankFile, and a
// fragment that the FormatError message must contain.
struct Case {
    // Becomes the instance's test name through the lambda at the end of INSTANTIATE_TEST_SUITE_P,
    // so each name must be unique and a valid identifier.
    const char* name;
    const char* format;
    // A QByteArray, so that cases built with an explicit length keep zero bytes a C string would
    // end at, and can hold bytes that are not UTF-8.
    QByteArray bytes;
    const char* message;  // the error holds this
};

class ImportError : public testing::TestWithParam<Case> {};

TEST_P(ImportError, NamesThePlace) {
    const Case c = GetParam();
    // The folder is removed with its file when the test ends; the file is named "bank" with no
    // extension, so only c.format tells the importer what to expect.
    QTemporaryDir folder;
    const QString path = folder.filePath("bank");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written raw, so the importer sees the exact bytes, including a UTF-8 mark or invalid
    // sequences.
    file.write(c.bytes);
    file.close();
    try {
        // A normal return reaches FAIL; any exception other than FormatError escapes the catch and
        // gtest reports it as a failure.
        importBankFile(path, c.format);
        FAIL() << "no error";
    } catch (const FormatError& error) {
        // The fragment may sit anywhere in the message, so the importer can add words around it.
        // For GiftBadUtf8AfterMark the three marker bytes sit at 0–2 and "Q {=" at 3–6, which puts
        // the bad byte at 7. The whole message is streamed so a mismatch shows it.
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(c.message), -1) << error.what();
    }
}

// Positions in the messages are zero-based byte offsets or one-based lines. For example, "Q {=a
// ~b}" is 9 bytes, so GiftUnknownEncoding's \x98 is byte 9, and in "AB\0CD\0EF" the first zero is
// byte 2.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportError,
    testing::Values(
        Case{"GiftBraceNeverClosed", "gift", "::a::Вопрос\n\n::b::Q {=a ~b\n~c\n", "line 3: the answers' '{' is never closed"},
        Case{"GiftEmpty", "gift", "// only a comment\n", "no GIFT questions"},
        Case{"GiftUnknownEncoding", "gift", QByteArray("Q {=a ~b}\x98\x01", 11), "byte 9: unknown text encoding"},
        Case{"GiftBadUtf8AfterMark", "gift", "\xEF\xBB\xBFQ {=\xD0 ~b}", "byte 7: marked as UTF-8"},
        Case{"GiftTitleNeverClosed", "gift", "::title Q {=a ~b}", "line 1: the title's '::' is never closed"},
        Case{"AikenStrayLine", "aiken", "Q?\nA) a\nB) b\nчто-то\nANSWER: A\n", "line 4: expected an option"},
        Case{"AikenNoOptions", "aiken", "Просто текст\n", "no Aiken questions"},
        Case{"MoodleTruncated", "moodle-xml", "<quiz>\n<question type=\"multichoice\">\n<name>", "line 3, column 6: not well-formed XML"},
        Case{"MoodleNotQuiz", "moodle-xml", "<html><body/></html>", "line 1: not a Moodle XML question bank"},
        Case{"MoodleFractionNotNumber", "moodle-xml",
             "<quiz><question type=\"multichoice\">\n<answer fraction=\"all\"><text>a</text></answer></question></quiz>",
             "line 2: the answer's fraction is not a number"},
        Case{"RtfNotRtf", "rtf", "Вопрос\n+ да\n", "byte 0: not an RTF document"},
        Case{"RtfAnswerFirst", "rtf", "{\\rtf1 + yes\\par Question\\par}", "paragraph 1: an answer \"+ yes\" stands before any question"},
        Case{"TextNoQuestions", "text", "\n\n", "line 1: no questions"},
        Case{"CsvQuoteNeverClosed", "csv", "Q;a;b\n\"Q2;a;b\n", "line 2: a quoted cell is never closed"},
        Case{"CsvBinary", "csv", QByteArray("\x00\x01\x02\xff", 4), "byte 0: holds zero bytes"},
        Case{"CsvZeroBytesOnBothSides", "csv", QByteArray("AB\0CD\0EF", 8), "byte 2: holds zero bytes"},
        Case{"CsvUtf16WithControlCharacters", "csv", QByteArray("Q\0\x01\0;\0", 6), "byte 2: holds zero bytes"},
        Case{"JsonBroken", "json", "{\"title\": ", "not valid JSON"},
        Case{"JsonWrongShape", "json", "{\"title\": \"T\", \"questions\": [{\"question\": \"Q\", \"answers\": [\"a\"]}]}",
             "questions[0].answers: expected 5 answers"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A path that cannot be opened, with an empty format, must still end in FormatError rather than in
// another exception.
TEST(ImportError, UnreadableFile) {
    EXPECT_THROW(importBankFile("/nonexistent/bank.gift", {}), FormatError);
}

}  // namespace
