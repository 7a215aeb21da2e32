// Exports of documents the editor and the readers accept, beyond plain paragraphs: every exporter
// finishes, and what it writes reads back.
#include "BankFormats.h"
#include "BankTestSupport.h"
#include "RichText.h"
#include "RtfReader.h"
#include "WordProcessorFormat.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// A question whose text ends with a table, as a word processor writes it.
const char kTableQuestion[] =
    "{\\rtf1\\ansi Which jar holds more?\\par"
    "\\trowd\\cellx2000\\cellx4000\\intbl Jar\\cell 2 l\\cell\\row"
    "\\trowd\\cellx2000\\cellx4000\\intbl Pot\\cell 3 l\\cell\\row}";

TestDocument tableTest() {
    TestDocument test;
    test.questions.push_back({kTableQuestion, {plainTextToRtf("Pot"), plainTextToRtf("Jar"), {}, {}, {}}});
    test.questions.push_back({plainTextToRtf("Second?"), {plainTextToRtf("yes"), plainTextToRtf("no"), {}, {}, {}}});
    return test;
}

int tablesIn(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    int tables = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) tables += qobject_cast<QTextTable*>(frame) != nullptr;
    return tables;
}

TEST(ExportTable, WordProcessorDocumentKeepsTheTableAndTheAnswers) {
    const ImportResult back = importWordProcessorRtf(exportWordProcessorRtf(tableTest()));
    ASSERT_EQ(back.document.questions.size(), 2u) << skippedReasons(back.report).join('\n').toStdString();
    const AuthoredQuestion& table = back.document.questions[0];
    EXPECT_EQ(tablesIn(table.question), 1);
    EXPECT_TRUE(textOf(table.question).contains("Pot"));
    EXPECT_EQ(answerTexts(table).mid(0, 2), QStringList({"Pot", "Jar"}));
    EXPECT_EQ(answerTexts(back.document.questions[1]).mid(0, 2), QStringList({"yes", "no"}));
}

TEST(ExportTable, PlainTextKeepsTheQuestionWhole) {
    TestDocument test = tableTest();
    // An empty cell reads as an empty line, which would end the question in the text layout.
    test.questions[0].question = QByteArray(kTableQuestion).replace("3 l", "");
    const ImportResult back = importPlainText(exportPlainText(test));
    ASSERT_EQ(back.document.questions.size(), 2u) << skippedReasons(back.report).join('\n').toStdString();
    EXPECT_TRUE(textOf(back.document.questions[0].question).contains("Pot"));
    EXPECT_EQ(answerTexts(back.document.questions[0]).mid(0, 2), QStringList({"Pot", "Jar"}));
}

// Every writable format finishes on the table question and writes a file.
TEST(ExportTable, EveryFormatFinishes) {
    QTemporaryDir folder;
    for (const BankFormat& format : bankFormats()) {
        if (!format.write) continue;
        const QString path = folder.filePath("bank." + format.suffixes.first());
        exportBankFile(tableTest(), path, format.name);
        EXPECT_TRUE(QFileInfo(path).size() > 0) << format.name.toStdString();
    }
}

}  // namespace
