// A test document opened from a file and saved without edits reads as the original did, in our
// reader and in readers not ours; a failed save leaves the old file as it was.
#include "BlackBoxReaders.h"
#include "Cp1251.h"
#include "Description.h"
#include "DocumentPacking.h"
#include "FileBytes.h"
#include "JetWriter.h"
#include "RtfWriter.h"
#include "SharedState.h"
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The qzt command-line tool from this build's tools/qzt folder; dumpOf runs it so that saved and
// original files are compared through the text it prints.
const QString Qzt = QStringLiteral(QUIZZARD_BINARY_DIR) + "/tools/qzt/qzt";

// Returns the tool's standard output even when the exit code is nonzero; the failure is recorded
// with its error text, and the comparison after it still runs.
QByteArray dumpOf(const QString& path) {
    const ProcessResult result = runProgram(Qzt, {"dump", path});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    return result.out;
}

// Read from the source tree on each call; these bytes become the picture inside the first
// question.
QByteArray pngBytes() { return readAll(QStringLiteral(QUIZZARD_SOURCE_DIR) + "/resources/demo/russia.png"); }

// Five questions in all (a picture question, a one-answer question and three filler ones), which
// SavedFileOpensInTheStudentProgram checks as QuestionRecordCount 5; the title is Cyrillic so the
// CP1251 conversion is exercised.
TestSpec cyrillicWithPictureAndNulls() {
    TestSpec spec;
    spec.title = "Физика: формулы";
    spec.questionCountForAnswer = 2;
    spec.timeForAnswer = std::nullopt;  // left NULL by hand
    // The answers hold a newline, non-Latin symbols, RTF braces and a backslash, so escaping in
    // plainTextToRtf must survive the round trip.
    spec.questions.push_back({pictureToRtf("H₂O", {pngBytes(), "pngblip"}, QSize(40, 30)),
                              {plainTextToRtf("вода"), plainTextToRtf("лёд\nпар"), plainTextToRtf("α ≠ β"),
                               plainTextToRtf("{скобки} \\"), plainTextToRtf("5")}});
    // Only one answer is given; the student-program test relies on this question's answers 2..5
    // staying NULL.
    spec.questions.push_back({plainTextToRtf("без ответов"), {plainTextToRtf("один")}});
    for (int i = 0; i < 3; ++i)
        spec.questions.push_back({plainTextToRtf(QString("Вопрос %1").arg(i)),
                                  {plainTextToRtf("a"), plainTextToRtf("b"), plainTextToRtf("c"), plainTextToRtf("d"),
                                   plainTextToRtf("e")}});
    return spec;
}

// Cells as text, NULL marked, so tables compare whole.
std::vector<std::string> cellsOf(const ExportedTable& table) {
    std::vector<std::string> cells;
    for (const auto& row : table)
        for (const ExportedCell& cell : row) cells.push_back(cell.isNull ? std::string("<NULL>") : cell.text);
    return cells;
}

}  // namespace

// Each test gets its own temporary folder; saveUnedited reads a file in the given form and writes
// it straight back as "saved-<name>" there, so any difference between the two files comes from
// reading and writing alone.
class RoundTrip : public ::testing::Test {
protected:
    QString saveUnedited(const QString& original, DocumentForm form = DocumentForm::Inflated) {
        const QString saved = dir_.filePath("saved-" + QFileInfo(original).fileName());
        writeTestDocument(saved, readTestDocument(original, form));
        return saved;
    }
    QTemporaryDir dir_;
};

TEST_F(RoundTrip, OpenedAndSavedWithoutEditsDumpsTheSame) {
    const QString demo = dir_.filePath("geography.qzt");
    // One original comes from the editor's writer fed the demo JSON description, the other from
    // the test-file builder, so files from both writers are round-tripped.
    writeTestDocument(demo, readDescription(QStringLiteral(QUIZZARD_SOURCE_DIR) + "/resources/demo/geography.json"));
    const QString built = dir_.filePath("physics.qzt");
    writeTestFile(built.toStdString(), cyrillicWithPictureAndNulls());
    for (const QString& original : {demo, built}) {
        SCOPED_TRACE(original.toStdString());
        const QString saved = saveUnedited(original);
        const QByteArray dump = dumpOf(original);
        // Guards against two failed dumps, both empty, comparing equal.
        EXPECT_FALSE(dump.isEmpty());
        EXPECT_EQ(dumpOf(saved), dump);
        EXPECT_EQ(cellsOf(mdbExport(saved, "TestInfo")), cellsOf(mdbExport(original, "TestInfo")));
        // Texts are packed again, so compare what the packed bytes hold: the dump above does.
        EXPECT_EQ(mdbExport(saved, "Test").size(), mdbExport(original, "Test").size());
        // The mdb-reader check runs only when that dump is available and is otherwise skipped
        // without a failure; once the saved file dumps, the original must dump too.
        if (const auto dumped = mdbReaderDump(saved)) {
            const auto before = mdbReaderDump(original);
            ASSERT_TRUE(before);
            EXPECT_EQ(dumped->value("TestInfo"), before->value("TestInfo"));
            // Only the row count of Test is compared here, for the reason given above the size
            // check.
            EXPECT_EQ(dumped->value("Test").toObject().value("rowCount"), before->value("Test").toObject().value("rowCount"));
        }
    }
}

TEST_F(RoundTrip, SavedFileOpensInTheStudentProgram) {
    const QString original = dir_.filePath("physics.qzt");
    writeTestFile(original.toStdString(), cyrillicWithPictureAndNulls());
    const QString saved = saveUnedited(original);
    ASSERT_TRUE(OpenTestFile(saved));
    // Position 1 and an answer order of 1..5 are put in the shared state before ReadQuestion, so
    // view index 1..4 below stands for stored answers 2..5.
    Shared().CurrentPosition = 1;
    Shared().Record.slot(1).AnswerOrder = {1, 2, 3, 4, 5};
    EXPECT_EQ(Shared().QuestionRecordCount, 5);
    // The shared state holds the title as CP1251 bytes, so it is converted before it is compared
    // with the Cyrillic source text.
    EXPECT_EQ(fromCp1251(Shared().TestTitle), QString("Физика: формулы"));
    const QuestionDocuments first = ReadQuestion(1);
    // The picture is still inside the question RTF as a \pngblip group after the editor's save.
    EXPECT_TRUE(first.question.contains("\\pngblip"));
    const QuestionDocuments second = ReadQuestion(2);  // answers 2..5 stayed NULL: empty documents
    EXPECT_FALSE(second.answers[0].isEmpty());
    for (int view = 1; view < 5; ++view) EXPECT_TRUE(second.answers[view].isEmpty()) << view;
    CloseTestTable();
}

TEST(TestDocumentSave, AFailedSaveLeavesTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.qzt");
    TestSpec spec = cyrillicWithPictureAndNulls();
    writeTestFile(path.toStdString(), spec);
    const QByteArray before = readAll(path);
    // With every question removed, the document to write differs from the file, so an unchanged
    // file afterwards shows the failed write never reached it.
    TestDocument emptied = readTestDocument(path);
    emptied.questions.clear();

    // A target that is a folder cannot be replaced, even by root.
    const QString folderTarget = dir.filePath("folder.qzt");
    ASSERT_TRUE(QDir().mkdir(folderTarget));
    try {
        // The save must throw TestDocumentSaveError naming the target; returning normally is
        // recorded as a failure rather than stopping the test.
        writeTestDocument(folderTarget, emptied);
        ADD_FAILURE() << "saving over a folder succeeded";
    } catch (const TestDocumentSaveError& error) {
        EXPECT_TRUE(QString(error.what()).contains("folder.qzt")) << error.what();
    }
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());

    // The folder-target check above has already run; only the permission case is skipped for root.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // With no write permission on the folder, no new entry can be made beside the file, neither a
    // replacement nor a temporary.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(writeTestDocument(path, emptied), TestDocumentSaveError);
    // Permission is restored before the checks so the file can be read and the temporary folder
    // removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(path), before);
    // QDir::Files lists files only, so the folder named folder.qzt does not appear here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.qzt"}));  // no temporary left
}

TEST(TestDocumentRead, DamagedFileIsAnErrorNotACrash) {
    QTemporaryDir dir;
    const QString path = dir.filePath("junk.qzt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 * 3 = 12288 bytes of one repeated value, three pages of nothing a database holds.
    file.write(QByteArray(4096 * 3, '\x5a'));
    file.close();
    EXPECT_THROW(readTestDocument(path), TestFileError);
    // A missing file gives the same TestFileError as a damaged one, not a different exception.
    EXPECT_THROW(readTestDocument(dir.filePath("missing.qzt")), TestFileError);
}

namespace {

// Used where a cell is given as bytes rather than as a typed value, as the comment on the
// compressed text column describes for Code.
jet::Value stored(std::vector<std::uint8_t> bytes) { return jet::StoredBytes{std::move(bytes)}; }

// Little-endian, lowest byte first: le(3, 2) gives {0x03, 0x00} and le(0xFFFE, 2) gives {0xFE,
// 0xFF}; bits above 8 * size are dropped, and size must stay at most 8, since a shift by 64 or
// more is undefined.
std::vector<std::uint8_t> le(std::uint64_t value, int size) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

// Plain text goes to RTF and then through packDocument, the form the Q and A1..A5 cells hold in
// these files.
jet::Value packed(const std::string& text) {
    return packDocument(plainTextToRtf(QString::fromStdString(text)).toStdString());
}

// Columns a teacher or another program added to a test file, one of every type the file format
// has, placed before, between and after the program's own; the values of one question.
struct ExtraColumn {
    jet::Column column;
    jet::Value value;
};

// Built once as a function-local static, so questionTableWithExtras and the size check in
// KeptColumns see the same fifteen entries.
const std::vector<ExtraColumn>& extraQuestionColumns() {
    using jet::ColumnType;
    static const std::vector<ExtraColumn> columns{
        {{"ID", ColumnType::Long}, std::int32_t{41}},
        {{"Topic", ColumnType::Text, 100}, std::string("Химия: «вода»")},
        // Access stores short Latin texts compressed: a 0xFF 0xFE mark, then one byte a character.
        {{"Code", ColumnType::Text, 20}, stored({0xFF, 0xFE, 'H', '2', 'O'})},
        {{"Note", ColumnType::Memo}, std::string(300, 'n') + " заметка"},
        {{"Checked", ColumnType::Boolean}, true},
        {{"Level", ColumnType::Byte}, stored({7})},
        {{"Rank", ColumnType::Integer}, stored(le(0xFFFE, 2))},
        {{"Price", ColumnType::Currency}, stored(le(1234500, 8))},  // 123.45
        {{"Ratio", ColumnType::Float}, stored(le(0x3FC00000, 4))},  // 1.5
        {{"Weight", ColumnType::Double}, stored(le(0x4004000000000000ull, 8))},  // 2.5
        {{"Added", ColumnType::DateTime}, stored(le(0x40E5F58000000000ull, 8))},
        {{"Key", ColumnType::Guid}, stored({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
        {{"Amount", ColumnType::Numeric, 0, 18, 4}, stored({0, 0x39, 0x30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {{"Raw", ColumnType::Binary, 16}, stored({0xDE, 0xAD, 0xBE, 0xEF})},
        {{"Picture", ColumnType::Ole}, std::vector<std::uint8_t>(5000, 0x5A)},
    };
    return columns;
}

// Q and A1..A5 stand after the first two extra columns; a second row leaves the extras NULL.
jet::Table questionTableWithExtras() {
    // Starts with no columns and two empty rows; addOwn and the loop below add one cell to each
    // row for every column, so every row stays as long as the column list.
    jet::Table table{"Test", {}, {{}, {}}};
    const auto& extras = extraQuestionColumns();
    // Texts end in " 1" or " 2" so the two rows' documents differ and a row swap shows up.
    const auto addOwn = [&table](const char* name, const std::string& text) {
        table.columns.push_back({name, jet::ColumnType::Ole});
        table.rows[0].push_back(packed(text + " 1"));
        table.rows[1].push_back(packed(text + " 2"));
    };
    // When i reaches 2 the own columns are added first, giving ID, Topic, Q, A1..A5, Code, ...
    // Picture: 15 extras plus 6 own, 21 columns.
    for (std::size_t i = 0; i < extras.size(); ++i) {
        if (i == 2) {
            addOwn("Q", "Вопрос");
            for (const char* answer : {"A1", "A2", "A3", "A4", "A5"}) addOwn(answer, answer);
        }
        table.columns.push_back(extras[i].column);
        table.rows[0].push_back(extras[i].value);
        // An empty jet::Value in the second row for each extra, the NULL the comment above speaks
        // of.
        table.rows[1].emplace_back();
    }
    return table;
}

// Nine columns, three of which KeptColumns expects to be kept as extras; Revision is given as two
// raw bytes and Remarks as an empty value.
jet::Table settingsTableWithExtras() {
    using jet::ColumnType;
    return {"TestInfo",
            {{"Author", ColumnType::Text},
             {"TestTitle", ColumnType::Text},
             {"QuestionCountForAnswer", ColumnType::Long},
             {"TimeForAnswer", ColumnType::Long},
             {"AnswerBalls", ColumnType::Long},
             {"AllowReturn", ColumnType::Boolean},
             {"ResultHere", ColumnType::Boolean},
             {"Revision", ColumnType::Integer},
             {"Remarks", ColumnType::Memo}},
            {{std::string("Иванова"), std::string("Вода"), std::int32_t{1}, std::int32_t{15}, std::int32_t{10}, true, false,
              stored(le(3, 2)), jet::Value{}}}};
}

// Name and type pairs in column order, so a reordered, renamed or retyped column fails the
// comparison.
std::vector<std::pair<QString, QString>> columnsOf(const QJsonObject& table) {
    std::vector<std::pair<QString, QString>> columns;
    for (const QJsonValue& column : table.value("columns").toArray())
        columns.emplace_back(column.toObject().value("name").toString(), column.toObject().value("type").toString());
    return columns;
}

}  // namespace

// Runs each kept-column check for both forms the reader can hand the editor.
class KeptColumns : public RoundTrip, public ::testing::WithParamInterface<DocumentForm> {};

TEST_P(KeptColumns, ColumnsTheEditorDoesNotShowAreKeptWithTheirNamesTypesAndValues) {
    const QString original = dir_.filePath("extras.qzt");
    // Written with the jet writer directly, so the file has columns the editor never creates.
    jet::writeDatabase(original.toStdString(), {settingsTableWithExtras(), questionTableWithExtras()});
    const TestDocument document = readTestDocument(original, GetParam());
    ASSERT_EQ(document.questions.size(), 2u);
    EXPECT_EQ(document.keptQuestionColumns.size(), extraQuestionColumns().size());
    EXPECT_EQ(document.keptSettingColumns.size(), 3u);
    const QString saved = saveUnedited(original, GetParam());

    EXPECT_EQ(mdbTables(saved), mdbTables(original));
    for (const char* table : {"TestInfo", "Test"}) {
        SCOPED_TRACE(table);
        const ExportedTable before = mdbExport(original, table);
        const ExportedTable after = mdbExport(saved, table);
        ASSERT_EQ(after.size(), before.size());
        // Row width is compared on its own because cellsOf flattens rows.
        EXPECT_EQ(after.front().size(), before.front().size());
        EXPECT_EQ(cellsOf(after), cellsOf(before));
        // mdb-schema -T prints one table's definition; comparing its text catches a changed type,
        // size or column order.
        const ProcessResult schemaBefore = runProgram("mdb-schema", {"-T", table, original});
        EXPECT_EQ(runProgram("mdb-schema", {"-T", table, saved}).out, schemaBefore.out);
    }
    // Also checks the exact Numeric (18, 4) text, since both schemas losing the precision the same
    // way would still compare equal.
    EXPECT_TRUE(runProgram("mdb-schema", {"-T", "Test", saved}).out.contains("[Amount]\t\t\tNumeric (18, 4)"));
    const auto dumped = mdbReaderDump(saved);
    // Skipped rather than failed when the mdb-reader dump is missing; the checks above have
    // already run.
    if (!dumped) GTEST_SKIP() << "no mdb-reader dump: node or mdb-reader missing";
    const auto before = mdbReaderDump(original);
    ASSERT_TRUE(before);
    for (const char* table : {"TestInfo", "Test"}) {
        SCOPED_TRACE(table);
        const QJsonObject was = before->value(table).toObject(), is = dumped->value(table).toObject();
        EXPECT_EQ(columnsOf(is), columnsOf(was));
        EXPECT_EQ(is.value("rows"), was.value("rows"));
    }
    // Read through a second reader, the Cyrillic text and its quotation marks come back intact.
    EXPECT_EQ(dumped->value("Test").toObject().value("rows").toArray().at(0).toObject().value("Topic").toString(),
              QString("Химия: «вода»"));
}

INSTANTIATE_TEST_SUITE_P(InflatedAndPacked, KeptColumns, ::testing::Values(DocumentForm::Inflated, DocumentForm::Packed));

TEST_F(RoundTrip, KeptColumnsTravelWithTheirQuestionsAndNewQuestionsLeaveThemNull) {
    const QString original = dir_.filePath("extras.qzt");
    jet::writeDatabase(original.toStdString(), {settingsTableWithExtras(), questionTableWithExtras()});
    TestDocument document = readTestDocument(original);
    // The order of the two rows is swapped and a new question with no kept values is added, so the
    // kept values must follow their question, not their row position.
    std::swap(document.questions[0], document.questions[1]);
    document.questions.push_back({plainTextToRtf("новый"), {}, {}});
    const QString saved = dir_.filePath("edited.qzt");
    writeTestDocument(saved, document);

    const ExportedTable rows = mdbExport(saved, "Test");
    // The header row plus three questions.
    ASSERT_EQ(rows.size(), 4u);
    // Finds a column by its header text; a missing name records a failure and falls back to column
    // 0 so the lookups below stay in range.
    const auto column = [&](const char* name) {
        const auto& header = rows.front();
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i].text == name) return i;
        ADD_FAILURE() << "no column " << name;
        return std::size_t{0};
    };
    // Row 1 is now the old second row, whose extras were NULL; row 2 is the old first row with ID
    // 41 and the compressed Code read out as plain text.
    EXPECT_TRUE(rows[1][column("ID")].isNull);
    EXPECT_EQ(rows[2][column("ID")].text, "41");
    EXPECT_EQ(rows[2][column("Code")].text, "H2O");
    EXPECT_TRUE(rows[3][column("Topic")].isNull);
    // The new question's Topic is NULL, but its Boolean reads "0" rather than NULL.
    EXPECT_EQ(rows[3][column("Checked")].text, "0");
    ASSERT_TRUE(OpenTestFile(saved));  // the student program reads the file as before
    // The student program counts the three questions of the edited file.
    EXPECT_EQ(Shared().QuestionRecordCount, 3);
    CloseTestTable();
}

// The editor keeps documents packed: what it did not change goes back byte for byte, however it
// was packed, and a document that does not inflate is refused when the file is opened.
TEST_F(RoundTrip, PackedDocumentsGoBackAsTheyWereAndDamagedOnesAreRefused) {
    const QString original = dir_.filePath("level9.qzt");
    // Every document is packed with an explicit 9 as packDocument's second argument; the Packed
    // form must carry these bytes back unchanged.
    jet::Table questions{"Test", {{"Q", jet::ColumnType::Ole}}, {{packDocument(plainTextToRtf("Вопрос").toStdString(), 9)}}};
    for (const char* answer : {"A1", "A2", "A3", "A4", "A5"}) {
        questions.columns.push_back({answer, jet::ColumnType::Ole});
        questions.rows[0].push_back(packDocument(plainTextToRtf(answer).toStdString(), 9));
    }
    jet::writeDatabase(original.toStdString(), {settingsTableWithExtras(), questions});
    const QString saved = saveUnedited(original, DocumentForm::Packed);
    // Identical cells show the documents were written back without repacking.
    EXPECT_EQ(cellsOf(mdbExport(saved, "Test")), cellsOf(mdbExport(original, "Test")));
    // The saved question still inflates to the RTF it was made from.
    EXPECT_EQ(readTestDocument(saved).questions.at(0).question, plainTextToRtf("Вопрос"));

    // Column 3 is A3 (after Q, A1, A2); its document is replaced by a few bytes that do not
    // inflate.
    questions.rows[0][3] = std::vector<std::uint8_t>{0x78, 0x9C, 0x01, 0x02, 0x03};
    const QString damaged = dir_.filePath("damaged.qzt");
    jet::writeDatabase(damaged.toStdString(), {settingsTableWithExtras(), questions});
    // Refused at opening even in the Packed form, which otherwise keeps documents packed without
    // using them.
    EXPECT_THROW(readTestDocument(damaged, DocumentForm::Packed), TestFileError);
}
