/*
 * Reads a .qzt test into a TestDocument and writes one back as a whole new Jet database. Reading
 * goes through TestTable for the settings and the question documents, then opens the same file
 * again as a JetDatabase to record what that reader leaves aside: settings stored NULL, and
 * columns outside the schema with their cells' raw bytes. Writing builds the settings table and
 * the question table, puts the kept columns back at their recorded places, and passes both to
 * jet::writeDatabase, turning its std::runtime_error into TestDocumentSaveError. readKeptColumns
 * needs the questions already read, since it fills the kept values of questions the document
 * already holds.
 */
#include "TestDocumentFile.h"

#include "Cp1251.h"
#include "DocumentPacking.h"
#include "JetDatabase.h"
#include "JetWriter.h"
#include "TestFile.h"
#include "TestFileSchema.h"
#include "TestTable.h"

#include <algorithm>

namespace {

namespace schema = TestFileSchema;

// UnpackBlob runs before the form is chosen, so with Packed the inflated bytes are made and then
// dropped; the unpacking is what raises the error for a damaged document in either form.
QByteArray documentIn(TestTable& table, const char* column, DocumentForm form) {
    QByteArray stored = table.blobValue(column);
    QByteArray inflated = UnpackBlob(stored);
    return form == DocumentForm::Packed ? stored : inflated;
}

// As the student program does: when the settings cannot be read, its defaults stand.
TestSettings studentDefaults(const QString& title) {
    TestSettings settings;
    settings.title = title;
    settings.questionsPerTest = schema::DefaultQuestionCount;
    settings.minutes = schema::DefaultMinutes;
    settings.pointsTenths = schema::DefaultPointsTenths;
    settings.allowReturn = schema::DefaultAllowReturn;
    settings.runningScore = schema::DefaultResultHere;
    return settings;
}

// Only the first row of the settings table is read.
TestSettings readSettings(TestTable& table) {
    table.open(schema::SettingsTable);
    table.moveFirst();
    TestSettings settings;
    // The title is read outside the try, so it survives when a later read throws. A throw from any
    // of the five reads below replaces all five fields with the defaults, including those already
    // read.
    settings.title = fromCp1251(table.textValue(schema::TitleColumn));
    try {
        settings.questionsPerTest = table.int32Value(schema::QuestionCountColumn);
        settings.minutes = table.int32Value(schema::MinutesColumn);
        settings.pointsTenths = table.int32Value(schema::PointsTenthsColumn);
        settings.allowReturn = table.booleanValue(schema::AllowReturnColumn);
        settings.runningScore = table.booleanValue(schema::ResultHereColumn);
    } catch (const TestFileError&) {
        settings = studentDefaults(settings.title);
    }
    // The table is closed before readQuestions opens the question table through the same
    // TestTable.
    table.closeTable();
    return settings;
}

// The reader takes NULL as 0 or false; the columns that were NULL are written NULL again.
std::vector<std::string> unsetSettingsIn(JetTable& table) {
    std::vector<std::string> unset;
    // A settings table with no rows reports nothing unset. Rows are numbered from 1.
    if (table.rowCount() < 1) return unset;
    table.moveTo(1);
    for (const char* column : schema::SettingColumns) {
        const int index = table.columnIndex(column);
        // A setting column the file does not have (index below 0) is not counted as unset, so it
        // is written with the editor's value.
        if (index >= 0 && table.cell(index).isNull) unset.push_back(column);
    }
    return unset;
}

bool isOneOf(const std::string& name, const auto& names) {
    // The match ignores letter case: a file column whose name differs from a schema name only in
    // case counts as the schema's own and is not kept.
    const QString wanted = QString::fromStdString(name);
    return std::any_of(names.begin(), names.end(),
                       [&](const char* known) { return wanted.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; });
}

jet::ColumnType keptTypeOf(const JetColumn& column) {
    using jet::ColumnType;
    // Any code not listed here throws TestFileError, so the whole read fails instead of a column
    // being dropped when the file is saved again.
    switch (column.storedType) {
    case 0x01: return ColumnType::Boolean;
    case 0x02: return ColumnType::Byte;
    case 0x03: return ColumnType::Integer;
    case 0x04: return ColumnType::Long;
    case 0x05: return ColumnType::Currency;
    case 0x06: return ColumnType::Float;
    case 0x07: return ColumnType::Double;
    case 0x08: return ColumnType::DateTime;
    case 0x09: return ColumnType::Binary;
    case 0x0A: return ColumnType::Text;
    case 0x0B: return ColumnType::Ole;
    case 0x0C: return ColumnType::Memo;
    case 0x0F: return ColumnType::Guid;
    case 0x10: return ColumnType::Numeric;
    default:
        throw TestFileError("column " + column.name + " is of a type the editor cannot keep (" +
                            std::to_string(column.storedType) + ")");
    }
}

// Positions count every column of the file, own ones included: for columns A, X, B, Y, C with X
// and Y not in ownColumns, X is kept at 1 and Y at 3.
std::vector<KeptColumn> keptColumnsOf(const JetTable& table, const auto& ownColumns) {
    std::vector<KeptColumn> kept;
    const std::vector<JetColumn> columns = table.columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const JetColumn& column = columns[i];
        if (isOneOf(column.name, ownColumns)) continue;
        const jet::ColumnType type = keptTypeOf(column);
        // Length is carried only for Text and Binary, the types Column::length applies to;
        // precision and scale are copied for every type.
        const bool sized = type == jet::ColumnType::Text || type == jet::ColumnType::Binary;
        kept.push_back({{column.name, type, static_cast<std::uint16_t>(sized ? column.size : 0),
                         static_cast<std::uint8_t>(column.precision), static_cast<std::uint8_t>(column.scale)},
                        i});
    }
    return kept;
}

// The values of the current row in the kept columns, as the file stores them.
std::vector<jet::Value> keptValuesOf(JetTable& table, const std::vector<KeptColumn>& kept) {
    // Each non-NULL cell becomes StoredBytes, so the writer puts its bytes back as they were. The
    // positions index cells of this same table, the one keptColumnsOf read them from.
    std::vector<jet::Value> values;
    values.reserve(kept.size());
    for (const KeptColumn& column : kept) {
        const JetCell cell = table.cell(static_cast<int>(column.position));
        if (cell.isNull) values.emplace_back();
        else values.emplace_back(jet::StoredBytes{{cell.bytes.begin(), cell.bytes.end()}});
    }
    return values;
}

// What the student program's reading leaves aside: NULL settings, and the columns it does not read.
void readKeptColumns(const QString& path, TestDocument& document) {
    // The file is opened again at the Jet level, where a cell carries its NULL flag and its stored
    // bytes.
    JetDatabase database(path);
    const std::unique_ptr<JetTable> settings = database.openTable(schema::SettingsTable);
    document.unsetSettings = unsetSettingsIn(*settings);
    document.keptSettingColumns = keptColumnsOf(*settings, schema::SettingColumns);
    // Kept setting values come only from the first row. With no rows, keptSettingValues stays
    // empty and insertKeptValues writes NULL in each kept column.
    if (settings->rowCount() >= 1) {
        settings->moveTo(1);
        document.keptSettingValues = keptValuesOf(*settings, document.keptSettingColumns);
    }
    const std::unique_ptr<JetTable> questions = database.openTable(schema::QuestionsTable);
    document.keptQuestionColumns = keptColumnsOf(*questions, schema::DocumentColumns);
    // Without kept columns every question's kept list stays empty, and questionTable then inserts
    // nothing.
    if (document.keptQuestionColumns.empty()) return;
    // Jet row n pairs with questions[n-1], the order readQuestions used. Only rows both sides have
    // are filled; any other question keeps an empty list and is written NULL in the kept columns.
    const auto rows = std::min<std::size_t>(static_cast<std::size_t>(questions->rowCount()), document.questions.size());
    for (std::size_t row = 0; row < rows; ++row) {
        questions->moveTo(static_cast<std::int32_t>(row + 1));
        document.questions[row].kept = keptValuesOf(*questions, document.keptQuestionColumns);
    }
}

// Kept columns go back to their places among the table's own; rows without values get NULL.
std::size_t placeOf(const KeptColumn& kept, std::size_t size) { return std::min(kept.position, size); }

// Kept columns are inserted in increasing position, the order keptColumnsOf recorded. Each earlier
// insertion shifts the own columns so that the later positions land right: own A, B, C with X at 1
// and Y at 3 give A, X, B, C, then A, X, B, Y, C. A position past the end appends.
void insertKeptColumns(std::vector<jet::Column>& columns, const std::vector<KeptColumn>& kept) {
    for (const KeptColumn& column : kept)
        columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(placeOf(column, columns.size())), column.column);
}

// Same places and order as insertKeptColumns, so each value lands under its column. A row with
// fewer values than kept columns (a question made here) gets NULL for the rest.
void insertKeptValues(std::vector<jet::Value>& row, const std::vector<KeptColumn>& kept,
                      const std::vector<jet::Value>& values) {
    for (std::size_t i = 0; i < kept.size(); ++i)
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(placeOf(kept[i], row.size())),
                   i < values.size() ? values[i] : jet::Value{});
}

std::vector<AuthoredQuestion> readQuestions(TestTable& table, DocumentForm form) {
    table.open(schema::QuestionsTable);
    // The vector is sized first; Jet rows 1..rowCount fill slots 0..rowCount-1.
    std::vector<AuthoredQuestion> questions(static_cast<std::size_t>(table.rowCount()));
    for (std::int32_t row = 1; row <= table.rowCount(); ++row) {
        table.moveTo(row);
        AuthoredQuestion& question = questions[static_cast<std::size_t>(row - 1)];
        question.question = documentIn(table, schema::QuestionColumn, form);
        for (std::size_t k = 0; k < schema::AnswerColumns.size(); ++k)
            question.answers[k] = documentIn(table, schema::AnswerColumns[k], form);
    }
    return questions;
}

jet::Value settingValue(const TestDocument& document, const std::string& column, jet::Value value) {
    const auto& unset = document.unsetSettings;
    // A setting recorded as unset is written NULL whatever the editor holds. Names are compared
    // exactly.
    if (std::find(unset.begin(), unset.end(), column) != unset.end()) return std::monostate{};
    return value;
}

jet::Table settingsTable(const TestDocument& document) {
    using jet::ColumnType;
    const TestSettings& s = document.settings;
    jet::Table table{schema::SettingsTable,
                     {{schema::TitleColumn, ColumnType::Text},
                      {schema::QuestionCountColumn, ColumnType::Long},
                      {schema::MinutesColumn, ColumnType::Long},
                      {schema::PointsTenthsColumn, ColumnType::Long},
                      {schema::AllowReturnColumn, ColumnType::Boolean},
                      {schema::ResultHereColumn, ColumnType::Boolean}},
                     {}};
    // These values follow the order of the six columns above, because the loop below pairs
    // values[i] with columns[i].name.
    const std::vector<jet::Value> values{s.title.toStdString(), std::int32_t{s.questionsPerTest},
                                         std::int32_t{s.minutes}, std::int32_t{s.pointsTenths},
                                         s.allowReturn, s.runningScore};
    std::vector<jet::Value> row;
    for (std::size_t i = 0; i < values.size(); ++i)
        row.push_back(settingValue(document, table.columns[i].name, values[i]));
    // Kept columns go in only after that loop, while columns[i] still lines up with values[i].
    insertKeptColumns(table.columns, document.keptSettingColumns);
    insertKeptValues(row, document.keptSettingColumns, document.keptSettingValues);
    table.rows.push_back(std::move(row));
    return table;
}

// An empty slot is written NULL, as the file it came from had it.
jet::Value packedCell(const QByteArray& document, bool packed) {
    // With packed documents the stream read from the file is stored as it is; otherwise
    // packDocument packs the RTF.
    if (document.isEmpty()) return std::monostate{};
    if (packed) return std::vector<std::uint8_t>(document.begin(), document.end());
    return packDocument(document.toStdString());
}

jet::Table questionTable(const TestDocument& document) {
    // Own columns are the question, then the answers in AnswerColumns order. Each row is built in
    // that order before its kept values are inserted; the kept columns join the column list after
    // the rows, at the same places.
    jet::Table table{schema::QuestionsTable, {{schema::QuestionColumn, jet::ColumnType::Ole}}, {}};
    for (const char* column : schema::AnswerColumns) table.columns.push_back({column, jet::ColumnType::Ole});
    table.rows.reserve(document.questions.size());
    for (const AuthoredQuestion& question : document.questions) {
        std::vector<jet::Value> row{packedCell(question.question, document.documentsPacked)};
        for (const QByteArray& answer : question.answers) row.push_back(packedCell(answer, document.documentsPacked));
        insertKeptValues(row, document.keptQuestionColumns, question.kept);
        table.rows.push_back(std::move(row));
    }
    insertKeptColumns(table.columns, document.keptQuestionColumns);
    return table;
}

}  // namespace

TestDocument readTestDocument(const QString& path, DocumentForm form) {
    TestTable table;
    table.setConnection(path);
    TestDocument document;
    document.settings = readSettings(table);
    document.questions = readQuestions(table, form);
    // documentsPacked follows the form, so a later write stores the packed streams unchanged
    // instead of packing them again.
    document.documentsPacked = form == DocumentForm::Packed;
    // The TestTable connection is closed before readKeptColumns opens the file a second time.
    table.close();
    readKeptColumns(path, document);
    return document;
}

void writeTestDocument(const QString& path, const TestDocument& document) {
    try {
        // Both tables are built in full before writeDatabase is called.
        jet::writeDatabase(path.toStdString(), {settingsTable(document), questionTable(document)});
    } catch (const std::runtime_error& error) {
        throw TestDocumentSaveError(error.what());
    }
}
