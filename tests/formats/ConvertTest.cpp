// Choosing formats by name or file ending, and converting one bank into another.
#include "BankFormats.h"
#include "BankTestSupport.h"
#include "GiftFormat.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

namespace {

// A file name with several endings goes by its longest known one, so "bank.gift.txt" is GIFT
// rather than plain text, and case does not matter. The second argument is a format name that wins
// over the ending, as the "bank.txt" with "gift" case shows; an unknown ending or an unknown name
// throws FormatError.
TEST(ChooseFormat, ByLongestFileEndingOrByName) {
    EXPECT_EQ(chooseBankFormat("bank.gift.txt", {}).name, "gift");
    EXPECT_EQ(chooseBankFormat("BANK.AIKEN.TXT", {}).name, "aiken");
    EXPECT_EQ(chooseBankFormat("bank.txt", {}).name, "text");
    EXPECT_EQ(chooseBankFormat("bank.tsv", {}).name, "csv");
    EXPECT_EQ(chooseBankFormat("bank.xml", {}).name, "moodle-xml");
    EXPECT_EQ(chooseBankFormat("bank.txt", "gift").name, "gift");
    EXPECT_THROW(chooseBankFormat("bank.doc", {}), FormatError);
    EXPECT_THROW(chooseBankFormat("bank.txt", "word"), FormatError);
}

// The copy is named "bank.gift.txt" so that its format comes from the longest ending; the summary
// is expected to name the format, the counts and each skipped question with its line and title.
TEST(ConvertFile, GiftBankToMoodleXmlWithSummary) {
    QTemporaryDir folder;
    const QString in = folder.filePath("bank.gift.txt");
    QFile::copy(QString(QUIZZARD_SOURCE_DIR) + "/tests/formats/fixtures/mixed.gift.txt", in);
    const QString out = folder.filePath("bank.xml");
    const ConversionSummary summary = convertFile(in, out);
    EXPECT_TRUE(summary.written);
    EXPECT_TRUE(summary.text.contains("read as GIFT: 5 questions imported, 8 skipped, 0 with something dropped"));
    EXPECT_TRUE(summary.text.contains("skipped: line 20 \"Пары\": matching question"));
    // Reading the written Moodle XML back checks that convertFile wrote a whole bank, not only
    // that it reported one.
    const ImportResult back = importBankFile(out);
    ASSERT_EQ(back.document.questions.size(), 5u);
    EXPECT_EQ(textOf(back.document.questions[1].answers[0]), "Москва");
    EXPECT_EQ(back.document.settings.questionsPerTest, 4);
    EXPECT_EQ(back.document.settings.title, "bank");
}

// The only question has empty braces, which this test expects to import nothing.
TEST(ConvertFile, NothingImportedWritesNothing) {
    QTemporaryDir folder;
    const QString in = folder.filePath("essays.gift");
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("::Сочинение::Опишите лето. {}\n");
    file.close();
    const ConversionSummary summary = convertFile(in, folder.filePath("out.xml"));
    EXPECT_FALSE(summary.written);
    EXPECT_TRUE(summary.text.contains("nothing imported"));
    // With nothing imported, convertFile must not create the output file at all, not even an empty
    // one.
    EXPECT_FALSE(QFile::exists(folder.filePath("out.xml")));
}

// "Много" has six answers: left out unless the teacher asks to keep the correct one and the first
// four wrong ones.
TEST(ConvertFile, TrimChoicesKeepsTheCorrectAndFourWrongWithAWarning) {
    const QByteArray gift = fixture("mixed.gift.txt");
    // Without the option the six-answer question is left out, so only five are imported; with it
    // the count rises to six.
    EXPECT_EQ(importGift(gift).report.imported, 5);
    ImportOptions options;
    options.trimChoices = true;
    const ImportResult trimmed = importGift(gift, options);
    ASSERT_EQ(trimmed.report.imported, 6);
    // Question index 3 is "Много" once it is kept; five texts remain out of six.
    EXPECT_EQ(answerTexts(trimmed.document.questions[3]), QStringList({"а", "б", "в", "г", "д"}));
    // Only the warning for that question is checked, since the fixture can give other warnings
    // too.
    const auto warning = std::find_if(trimmed.report.warned.begin(), trimmed.report.warned.end(),
                                      [](const ImportWarning& w) { return w.question == 3; });
    ASSERT_NE(warning, trimmed.report.warned.end());
    EXPECT_EQ(warning->kind, WarningKind::Lost);
    EXPECT_EQ(warning->reason, "6 answers; kept the correct one and the first four wrong ones");
}

// The command line as a teacher types it, with a bank whose name does not tell its format.
class QztConvert : public testing::Test {
protected:
    // Starts the built qzt tool with "convert" put before the given arguments and returns its exit
    // code, or -1 if it has not finished within 60 seconds, so a hanging tool fails the test
    // rather than the suite. Standard output and standard error are kept together in output_,
    // output first, for the checks and for failure messages.
    int run(const QStringList& args) {
        QProcess qzt;
        qzt.start(QString(QUIZZARD_BINARY_DIR) + "/tools/qzt/qzt", QStringList("convert") + args);
        if (!qzt.waitForFinished(60000)) return -1;
        output_ = QString::fromUtf8(qzt.readAllStandardOutput() + qzt.readAllStandardError());
        return qzt.exitCode();
    }
    QTemporaryDir folder_;
    QString output_;
};

TEST_F(QztConvert, TrimChoicesOption) {
    // The bank gets a ".txt" name, so the tool must find GIFT from the content.
    const QString in = folder_.filePath("bank.txt");
    QFile::copy(QString(QUIZZARD_SOURCE_DIR) + "/tests/formats/fixtures/mixed.gift.txt", in);
    ASSERT_EQ(run({in, folder_.filePath("a.xml")}), 0) << output_.toStdString();
    EXPECT_TRUE(output_.contains("read as GIFT: 5 questions imported")) << output_.toStdString();
    ASSERT_EQ(run({"--trim-choices", in, folder_.filePath("b.xml")}), 0) << output_.toStdString();
    EXPECT_TRUE(output_.contains("read as GIFT: 6 questions imported")) << output_.toStdString();
    EXPECT_TRUE(output_.contains("\"Много\": 6 answers; kept the correct one")) << output_.toStdString();
}

#ifdef Q_OS_UNIX
// Opening a FIFO for reading blocks until a writer opens it, and none ever does here; a tool that
// opened it would only come back through run's timeout as -1, not as exit code 1.
TEST_F(QztConvert, PipeIsRefusedAtOnce) {
    const QString fifo = folder_.filePath("bank.gift");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(run({fifo, folder_.filePath("out.xml")}), 1);
    EXPECT_TRUE(output_.contains("not a regular file")) << output_.toStdString();
}
#endif

TEST(ConvertFile, CsvIsImportOnly) {
    QTemporaryDir folder;
    // The output ending ".csv" picks a format that cannot be written; the input file is never
    // created, and the test only expects FormatError.
    EXPECT_THROW(convertFile(folder.filePath("a.gift"), folder.filePath("b.csv")), FormatError);
}

}  // namespace
