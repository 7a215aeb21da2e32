// The word-processor RTF we write, read by a reader not ours: its paragraphs keep the layout.
#include "RichText.h"
#include "RunProgram.h"
#include "WordProcessorFormat.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Skips rather than fails where unrtf is not on the path.
TEST(ForeignReader, UnrtfSeesQuestionsAndMarkedAnswers) {
    const QString unrtf = QStandardPaths::findExecutable("unrtf");
    if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed";
    TestDocument test;
    // The subscript must reach unrtf as plain "H2O", and the braces in the second question must
    // come through as literal text.
    test.questions.push_back({htmlToRtf("Water is H<sub>2</sub>O?"), {plainTextToRtf("yes"), plainTextToRtf("no"), {}, {}, {}}});
    test.questions.push_back({plainTextToRtf("Salt {NaCl}?"), {plainTextToRtf("right"), plainTextToRtf("wrong"), {}, {}, {}}});
    test.questions.push_back({"{\\rtf1 Which jar?\\par\\trowd\\cellx2000\\cellx4000\\intbl Jar\\cell 2 l\\cell\\row}",
                              {plainTextToRtf("Pot"), plainTextToRtf("Jar"), {}, {}, {}}});
    QTemporaryDir folder;
    QFile file(folder.filePath("bank.rtf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(exportWordProcessorRtf(test));
    file.close();
    const ProcessResult run = runProgram(unrtf, {"--text", file.fileName()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Latin-1 decoding is enough because every line checked is ASCII.
    const QString text = QString::fromLatin1(run.out);
    // Correct answers come out marked "+", wrong ones "-", and table cells separated by a tab.
    for (const char* line : {"Water is H2O?\n+ yes\n- no\n", "Salt {NaCl}?\n+ right\n- wrong\n", "Which jar?\n",
                             "Jar\t2 l", "+ Pot\n- Jar\n"})
        EXPECT_TRUE(text.contains(line)) << line << " in " << text.toStdString();
}

}  // namespace
