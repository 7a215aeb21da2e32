// Test files found by the title a results record holds for them.
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds two questions, each with a right and a wrong answer and three empty ones; the second
// question's text opens with a blank line.
TestDocument documentTitled(const QString& title) {
    TestDocument document;
    document.settings.title = title;
    document.settings.questionsPerTest = 1;
    for (const char* text : {"{\\rtf1 First\\par second line}", "{\\rtf1 \\par Two}"})
        document.questions.push_back({text, {"{\\rtf1 right}", "{\\rtf1 wrong}", {}, {}, {}}});
    return document;
}

TEST(TestFolder, IndexesTitlesAsTheRecordKeepsThem) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("sub"));
    // A blank title is indexed under the file's own name. z-same repeats a's title and is left
    // out, so three titles remain.
    const QString longTitle(130, QChar(0x0436));  // ж, 130 times: a record keeps 120
    const struct {
        const char* file;
        QString title, recorded;
    } cases[] = {
        {"a.qzt", QString::fromUtf8("География"), QString::fromUtf8("География")},
        {"sub/Blank name.qzt", "  ", "Blank name.qzt"},
        {"sub/long.qzt", longTitle, longTitle.left(120)},
        {"z-same.qzt", QString::fromUtf8("География"), {}},  // the first file by path keeps the title
    };
    for (const auto& c : cases) writeTestDocument(dir.filePath(c.file), documentTitled(c.title));
    QFile broken(dir.filePath("broken.qzt"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database");
    broken.close();

    // broken.qzt is listed among the unreadable under its path instead of being indexed.
    const TestFolderIndex index = indexTestFolder(dir.path());
    for (const auto& c : cases)
        if (!c.recorded.isEmpty()) EXPECT_EQ(index.fileOf(c.recorded), dir.filePath(c.file)) << c.file;
    EXPECT_EQ(index.fileOfTitle.size(), 3u);
    ASSERT_EQ(index.unreadable.size(), 1);
    EXPECT_TRUE(index.unreadable[0].startsWith(dir.filePath("broken.qzt") + ": "));
    EXPECT_TRUE(index.fileOf("missing").isEmpty());
}

TEST(TestFolder, StopsWhenAsked) {
    QTemporaryDir dir;
    writeTestDocument(dir.filePath("a.qzt"), documentTitled("A"));
    // A stop check that answers true at once leaves the index empty.
    EXPECT_TRUE(indexTestFolder(dir.path(), [] { return true; }).fileOfTitle.empty());
}

TEST(TestFolder, ReadsQuestionsByRowAndTheirFirstLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.qzt");
    writeTestDocument(path, documentTitled("T"));
    const std::vector<TestQuestion> rows = readTestQuestions(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(firstLineOf(rows[0].question), "First");
    EXPECT_EQ(firstLineOf(rows[1].question), "Two") << "blank lines are passed over";
    EXPECT_EQ(firstLineOf(rows[0].answers[0]), "right");
    EXPECT_TRUE(rows[0].answers[2].isEmpty());
    // A missing file throws TestFileError rather than returning no rows.
    EXPECT_THROW(readTestQuestions(dir.filePath("none.qzt")), TestFileError);
}

}  // namespace
