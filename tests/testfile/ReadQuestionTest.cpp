// Reading a question: the BLOBs of a row, inflated, the answers in the order of the slot, and
// the line handling that turns each answer into CR LF lines.
#include "Fixtures.h"
#include "SharedState.h"
#include "TestDoubles.h"
#include "TestFile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// Text that does not compress, so that its BLOB spans several LVAL pages.
std::string noise(std::size_t size) {
    // A linear congruential step with a fixed seed, so every run gets the same text. Bits from 16
    // up choose one of the 26 capital letters.
    std::string text(size, ' ');
    std::uint32_t seed = 7;
    for (char& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>('A' + (seed >> 16) % 26);
    }
    return text;
}

// Wraps the body in an RTF header declaring code page 1251, the form the Cyrillic case relies on.
std::string rtf(const std::string& body) { return "{\\rtf1\\ansi\\ansicpg1251 " + body + "\\par}"; }

class ReadQuestionTest : public ::testing::Test {
protected:
    // Position 1 with the identity order, so the answer views come back in stored column order
    // unless a test changes the slot.
    void SetUp() override {
        Shared().CurrentPosition = 1;
        Shared().Record.slot(1).AnswerOrder = {1, 2, 3, 4, 5};
    }
    void TearDown() override { CloseTestTable(); }

    // Opens a test whose first row is given and whose other rows are small good questions.
    void openWithFirstRow(const std::vector<jet::Value>& first) {
        // Eleven rows, so row 12 lies past the table, while the info row asks for one question.
        jet::Table test = questionTable(11);
        test.rows[0] = first;
        InfoRow info;
        info.questionCount = 1;
        ASSERT_TRUE(OpenTestFile(dir.write("t.qzt", {infoTable(info), test})));
    }
    void openWithQuestion(const jet::Value& question) {
        // The placeholder question is replaced at once; the answers a to e are what the tests
        // check.
        std::vector<jet::Value> row = packedRow("", {"a", "b", "c", "d", "e"});
        row[0] = question;
        openWithFirstRow(row);
    }

    FixtureDir dir;
    RecordingNotices notices;
    ScopedNotices scoped{notices};
};

TEST_F(ReadQuestionTest, QuestionDocumentsOfEverySizeArriveAsStored) {
    // The RTF escapes are followed by the same word as raw Windows-1251 bytes, which must arrive
    // byte for byte and not be recoded.
    const std::string cyrillic = rtf("\\'c2\\'ee\\'EF\\'f0\\'ee\\'f1 ") + "\xC2\xEE\xEF\xF0\xEE\xF1";
    // The sizes run from 10 bytes to 300 KiB of noise, so the larger ones span several LVAL pages.
    for (const std::string& document : {std::string("0123456789"), rtf(noise(5 * 1024)), rtf(noise(300 * 1024)), cyrillic}) {
        openWithQuestion(packed(document));
        const QuestionDocuments read = ReadQuestion(1);
        EXPECT_EQ(read.question.toStdString(), document) << document.size();
        // The question is passed through as stored, but each answer gains a CR LF line end.
        EXPECT_EQ(read.answers[0], "a\r\n");
    }
}

TEST_F(ReadQuestionTest, AnswerViewsFollowTheAnswerOrderOfTheSlotAtTheCurrentPosition) {
    InfoRow info;
    info.questionCount = 2;
    ASSERT_TRUE(OpenTestFile(dir.write("t.qzt", {infoTable(info), questionTable(11)})));
    // View i is answer column AnswerOrder[i] of the slot at CurrentPosition, whatever row is read.
    // With {3, 5, 1, 2, 4}, row 7 gives A3-7 first and A4-7 last.
    Shared().CurrentPosition = 2;
    Shared().Record.slot(2).AnswerOrder = {3, 5, 1, 2, 4};
    const QuestionDocuments read = ReadQuestion(7);
    EXPECT_EQ(read.question, "Q7");
    const std::array<QByteArray, 5> expected = {"A3-7\r\n", "A5-7\r\n", "A1-7\r\n", "A2-7\r\n", "A4-7\r\n"};
    EXPECT_EQ(read.answers, expected);
    EXPECT_EQ(ReadQuestion(11).question, "Q11");
}

TEST_F(ReadQuestionTest, AnswersAreSplitIntoLinesEachEndingInCrLf) {
    struct Case {
        std::string stored, shown;
    };
    // CR, LF, CR LF and LF CR each end one line, so "one\n\rtwo" gives two line ends. A last line
    // without an end gains CR LF, a lone "\r\n" stays one empty line, bytes above 0x7F are kept,
    // and a NUL ends the answer: "\0two" gives nothing.
    const std::vector<Case> cases = {
        {"one\rtwo", "one\r\ntwo\r\n"},       {"one\ntwo\r\n", "one\r\ntwo\r\n"},
        {"one\r\n\r\ntwo", "one\r\n\r\ntwo\r\n"}, {"one\n\rtwo", "one\r\n\r\ntwo\r\n"},
        {std::string("one\0two", 7), "one\r\n"}, {std::string("\0two", 4), ""},
        {"\r\n", "\r\n"},                     {"\xC0\xE1\xE2", "\xC0\xE1\xE2\r\n"},
    };
    for (const Case& c : cases) {
        openWithFirstRow(packedRow(c.stored, {c.stored, "b", "c", "d", "e"}));
        const QuestionDocuments read = ReadQuestion(1);
        EXPECT_EQ(read.answers[0].toStdString(), c.shown) << c.stored;
        EXPECT_EQ(read.question.toStdString(), c.stored) << "the question arrives unchanged";
    }
}

TEST_F(ReadQuestionTest, LoadAnswerOutsideOneToFiveIsEmptyButStillNeedsTheRow) {
    openWithFirstRow(packedRow("q", {"first\rsecond", "b", "c", "d", "e"}));
    // LoadAnswer gives the lines without their ends.
    EXPECT_EQ(LoadAnswer(1, 1), (QStringList{"first", "second"}));
    EXPECT_TRUE(LoadAnswer(0, 1).isEmpty());
    EXPECT_TRUE(LoadAnswer(6, 1).isEmpty());
    // Answer numbers 0 and 6 give empty lists, yet the row is still checked: row 12 throws.
    EXPECT_THROW(LoadAnswer(0, 12), TestFileError);
}

TEST_F(ReadQuestionTest, AnswerOrderOutsideOneToFiveGivesAnEmptyView) {
    openWithFirstRow(packedRow("q", {"a", "b", "c", "d", "e"}));
    // Entries 0 and 6 give empty views in slots 0 and 4, while the in-range entries still read.
    Shared().Record.slot(1).AnswerOrder = {0, 2, 3, 4, 6};
    const QuestionDocuments read = ReadQuestion(1);
    EXPECT_EQ(read.answers[0], "");
    EXPECT_EQ(read.answers[1], "b\r\n");
    EXPECT_EQ(read.answers[4], "");
}

TEST_F(ReadQuestionTest, NullOrEmptyDocumentsReadAsEmpty) {
    // Answer 4 is NULL and answer 5 an empty BLOB; the order {4, 1, 5, 2, 3} puts them in views 0
    // and 2.
    std::vector<jet::Value> threeAnswers = packedRow("q", {"a", "b", "c"});
    threeAnswers.emplace_back();
    threeAnswers.emplace_back(Blob{});
    openWithFirstRow(threeAnswers);
    Shared().Record.slot(1).AnswerOrder = {4, 1, 5, 2, 3};
    const QuestionDocuments read = ReadQuestion(1);
    EXPECT_EQ(read.question, "q");
    const std::array<QByteArray, 5> expected = {"", "a\r\n", "", "b\r\n", "c\r\n"};
    EXPECT_EQ(read.answers, expected);
    EXPECT_TRUE(LoadAnswer(4, 1).isEmpty());

    // A NULL question and an empty BLOB question both read as "".
    for (const jet::Value& question : {jet::Value{}, jet::Value{Blob{}}}) {
        openWithQuestion(question);
        EXPECT_EQ(ReadQuestion(1).question, "");
    }
}

TEST_F(ReadQuestionTest, BadDocumentsRaiseTestFileError) {
    // One byte mid-stream is flipped, the last byte, part of the Adler-32, is changed, the last
    // ten bytes are cut, and one case packs a document one byte over 64 MiB.
    Blob corrupt = packed(rtf(noise(2000)));
    corrupt[corrupt.size() / 2] ^= 0x55;
    Blob wrongChecksum = packed("checked");
    wrongChecksum.back() ^= 1;
    Blob truncated = packed(rtf(noise(2000)));
    truncated.resize(truncated.size() - 10);
    const std::vector<std::pair<const char*, jet::Value>> cases = {
        {"raw deflate", rawDeflate("{\\rtf1 raw}")},
        {"corrupt", corrupt},
        {"wrong Adler-32", wrongChecksum},
        {"truncated", truncated},
        {"beyond 64 MiB", packed(std::string(64 * 1024 * 1024 + 1, 'x'))},
    };
    for (const auto& [name, value] : cases) {
        openWithQuestion(value);
        EXPECT_THROW(ReadQuestion(1), TestFileError) << name;
        // Index 3 of the row is the third answer, so each bad value is also tried as an answer.
        // Row 2 reading afterwards shows that the error is confined to its row.
        std::vector<jet::Value> row = packedRow("q", {"a", "b", "c", "d", "e"});
        row[3] = value;
        openWithFirstRow(row);
        EXPECT_THROW(ReadQuestion(1), TestFileError) << name << " as an answer";
        EXPECT_NO_THROW(ReadQuestion(2)) << "other rows stay readable";
    }
}

TEST_F(ReadQuestionTest, RowsAndColumnsThatAreNotThereRaiseTestFileError) {
    openWithQuestion(packed("q"));
    // Rows 0, -1 and 12 lie outside 1..11, and position 0 has no slot, so each throws.
    for (const std::int32_t row : {0, -1, 12}) EXPECT_THROW(ReadQuestion(row), TestFileError) << row;
    Shared().CurrentPosition = 0;
    EXPECT_THROW(ReadQuestion(1), TestFileError);
    Shared().CurrentPosition = 1;

    // A table missing column A5 and one whose question column is Text still open, but reading a
    // row throws; after CloseTestTable any read throws.
    jet::Table withoutA5 = questionTable(11);
    withoutA5.columns.pop_back();
    for (auto& row : withoutA5.rows) row.pop_back();
    jet::Table textQuestion = questionTable(11);
    textQuestion.columns[0].type = jet::ColumnType::Text;
    for (auto& row : textQuestion.rows) row[0] = std::string("q");
    InfoRow info;
    info.questionCount = 1;
    for (const jet::Table& test : {withoutA5, textQuestion}) {
        ASSERT_TRUE(OpenTestFile(dir.write("t.qzt", {infoTable(info), test})));
        EXPECT_THROW(ReadQuestion(1), TestFileError);
    }
    CloseTestTable();
    EXPECT_THROW(ReadQuestion(1), TestFileError);
}

}  // namespace

// A test too large to be read whole at open is read page by page, long values in runs of pages,
// and the next question ahead on a thread of its own: every question still arrives as written.
TEST(ReadLargeTest, QuestionsArriveAsWrittenReadColdOrReadAhead) {
    // The test uses twenty questions of about 400 KiB of noise each, rotated by r * 977 so that no
    // two are alike. The file must exceed 4 MiB.
    FixtureDir dir;
    RecordingNotices notices;
    ScopedNotices scoped{notices};
    std::vector<std::vector<jet::Value>> rows;
    std::vector<std::string> questions;
    for (int r = 0; r < 20; ++r) {
        std::string text = noise(400 * 1024 + static_cast<std::size_t>(r));
        std::rotate(text.begin(), text.begin() + r * 977, text.end());
        questions.push_back(rtf(text));
        rows.push_back(packedRow(questions.back(), {"a" + std::to_string(r), "b", "c", "d", "e"}));
    }
    InfoRow info;
    info.questionCount = 3;
    const QString path = dir.write("large.qzt", {infoTable(info), questionTable(rows)});
    ASSERT_GT(QFile(path).size(), 4 * 1024 * 1024);
    ASSERT_TRUE(OpenTestFile(path));
    // Positions 1 to 3 show rows 5, 12 and 2, and a read-ahead follows each read. Row 20, never
    // shown, is read last without a read-ahead.
    const std::array<std::int32_t, 3> shown = {5, 12, 2};
    for (int position = 1; position <= 3; ++position) {
        Shared().Record.slot(position).QuestionRow = shown[static_cast<std::size_t>(position - 1)];
        Shared().Record.slot(position).AnswerOrder = {1, 2, 3, 4, 5};
        Shared().Record.slot(position).ChosenBox = 0;
    }
    for (int position = 1; position <= 3; ++position) {
        Shared().CurrentPosition = position;
        const std::int32_t row = shown[static_cast<std::size_t>(position - 1)];
        const QuestionDocuments read = ReadQuestion(row);
        EXPECT_EQ(read.question.toStdString(), questions[static_cast<std::size_t>(row - 1)]) << row;
        // rows is zero-based, so row n holds the answer "a" followed by n - 1.
        EXPECT_EQ(read.answers[0].toStdString(), "a" + std::to_string(row - 1) + "\r\n");
        ReadNextQuestionAhead();
    }
    EXPECT_EQ(ReadQuestion(20).question.toStdString(), questions[19]);
    CloseTestTable();
    EXPECT_TRUE(notices.notices.isEmpty());
}
