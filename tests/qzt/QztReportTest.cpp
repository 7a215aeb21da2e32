// qzt list and qzt dump read test files through the program's own reader.
#include "BlackBoxReaders.h"
#include "JetWriter.h"
#include "RtfWriter.h"
#include "TestFileBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Path to the built qzt binary, from the build-time QUIZZARD_BINARY_DIR definition.
const QString kQzt = QStringLiteral(QUIZZARD_BINARY_DIR) + "/tools/qzt/qzt";

// Each question has a two-line text and five answers named after its row and position; asked
// becomes the number of questions per test.
TestSpec questions(int count, int asked) {
    TestSpec spec;
    spec.title = "Химия";
    spec.questionCountForAnswer = asked;
    for (int i = 1; i <= count; ++i) {
        QuestionSpec q{plainTextToRtf(QString("Вопрос %1\nвторая строка").arg(i)), {}};
        for (int k = 1; k <= 5; ++k) q.answers.push_back(plainTextToRtf(QString("Ответ %1.%2").arg(i).arg(k)));
        spec.questions.push_back(q);
    }
    return spec;
}

QString utf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

}  // namespace

// With 4 questions and 3 asked the file is accepted; list prints only each question's first line
// followed by an ellipsis, so the second line never appears.
TEST(QztReport, ListShowsSettingsAndFirstLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chem.qzt");
    writeTestFile(path.toStdString(), questions(4, 3));
    const ProcessResult result = runProgram(kQzt, {"list", path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString out = utf8(result.out);
    EXPECT_TRUE(out.contains("Title:           Химия\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("Minutes:         20\n"));
    EXPECT_TRUE(out.contains("Questions:       4\n"));
    EXPECT_TRUE(out.contains("Accepted:        yes\n"));
    EXPECT_TRUE(out.contains("  4. Вопрос 4…\n"));
    EXPECT_FALSE(out.contains("вторая строка"));
}

// With 2 questions but 5 asked the file is refused with its reason; dump prints whole texts and
// marks answer 1 with *.
TEST(QztReport, DumpMarksTheCorrectAnswer) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chem.qzt");
    writeTestFile(path.toStdString(), questions(2, 5));
    const ProcessResult result = runProgram(kQzt, {"dump", path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString out = utf8(result.out);
    EXPECT_TRUE(out.contains("Accepted:        no, it needs more than 5 questions\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("2. Вопрос 2\nвторая строка\n   * Ответ 2.1\n     Ответ 2.2\n"));
    EXPECT_TRUE(out.contains("     Ответ 2.5\n"));
}

// A 5000-byte junk file and a missing path must both give exit code 1 and the error in Russian and
// in English.
TEST(QztReport, UnreadableFilesAndBlobsAreReported) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.qzt");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();
    for (const QString& path : {junk, dir.filePath("missing.qzt")}) {
        const ProcessResult result = runProgram(kQzt, {"list", path});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(utf8(result.err).contains("Не удалось загрузить файл тестов")) << result.err.toStdString();
        EXPECT_TRUE(utf8(result.err).contains("not a readable test file"));
    }

    // Row 1 has an answer that is not a zlib stream; row 2 is sound and still shown.
    const QString damaged = dir.filePath("damaged.qzt");
    TestSpec spec = questions(2, 1);
    writeTestFile(damaged.toStdString(), spec);
    const jet::Table info{"TestInfo", {{"TestTitle", jet::ColumnType::Text}}, {{std::string("Повреждён")}}};
    jet::Table test{"Test", {{"Q", jet::ColumnType::Ole}}, {}};
    for (int k = 1; k <= 5; ++k) test.columns.push_back({"A" + std::to_string(k), jet::ColumnType::Ole});
    const std::vector<std::uint8_t> notZlib{1, 2, 3, 4, 5, 6};
    // mdbExport gives a header row and then data rows, each cell as hex of the stored bytes; rows
    // 1 and 2 are rebuilt from that hex and written back with only the Q and A1 to A5 columns, and
    // TestInfo with only a title.
    const ExportedTable sound = mdbExport(damaged, "Test");
    for (int row = 1; row <= 2; ++row) {
        std::vector<jet::Value> values;
        for (int column = 0; column < 6; ++column) values.push_back(fromHex(sound[row][column].text));
        // Index 3 is column A3 of question 1.
        if (row == 1) values[3] = notZlib;
        test.rows.push_back(values);
    }
    jet::writeDatabase(damaged.toStdString(), {info, test});
    // dump must name question 1 on stderr and exit with 1, yet still print question 2.
    const ProcessResult result = runProgram(kQzt, {"dump", damaged});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(utf8(result.err).contains("qzt: question 1: ")) << result.err.toStdString();
    EXPECT_TRUE(utf8(result.out).contains("2. Вопрос 2")) << result.out.toStdString();
}

// A question whose stored offsets do not hold together is named, and the file is not accepted.
TEST(QztReport, ListNamesUnreadableQuestionsAndDoesNotAcceptTheFile) {
    // The fixture is kept zlib-compressed; uncompress writes into a 1 MiB buffer and sets size to
    // the real length, so a larger file fails the assert, and truncate then cuts the buffer to
    // that length.
    QFile fixture(QStringLiteral(QUIZZARD_SOURCE_DIR "/tests/testfile/fixtures/damaged-null-value-holding-bytes.qzt.z"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray packedBytes = fixture.readAll();
    QByteArray bytes(1024 * 1024, Qt::Uninitialized);
    uLongf size = static_cast<uLongf>(bytes.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                         reinterpret_cast<const Bytef*>(packedBytes.constData()), static_cast<uLong>(packedBytes.size())),
              Z_OK);
    bytes.truncate(static_cast<qsizetype>(size));
    QTemporaryDir dir;
    QFile damaged(dir.filePath("damaged.qzt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    damaged.close();
    // list must exit with 1, give the reason the file is refused, show question 2 as unreadable
    // and still go on to question 3.
    const ProcessResult result = runProgram(kQzt, {"list", damaged.fileName()});
    EXPECT_EQ(result.exitCode, 1);
    const QString out = utf8(result.out);
    EXPECT_TRUE(out.contains("Accepted:        no, question 2 cannot be read\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("  2. [cannot be read]\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("  3. ")) << out.toStdString();
    EXPECT_TRUE(utf8(result.err).contains("qzt: question 2: row with a NULL value that holds bytes"))
        << result.err.toStdString();
}
