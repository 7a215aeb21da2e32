/*
 * TestTable wraps a JetDatabase, made on the first open after the path is set, and one open
 * JetTable. Every value read goes through cell(), which fails when no table is open or the column
 * is unknown, and gives a null cell when there is no current row. The typed getters then convert
 * between integer, floating and text types. A value of the wrong stored size throws
 * TestFileUnreadable; any other mismatch throws plain TestFileError.
 */
#include "TestTable.h"

#include "Cp1251.h"
#include "JetText.h"
#include "LittleEndian.h"
#include "TestFile.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void fail(const std::string& what) { throw TestFileError(what); }

const std::uint8_t* bytesOf(const JetCell& cell) {
    return reinterpret_cast<const std::uint8_t*>(cell.bytes.constData());
}

// A fixed value whose size does not fit its type: the definition does not hold together.
void requireSize(const JetCell& cell, qsizetype size) {
    // This is thrown as TestFileUnreadable so that loadSettingsBlock refuses the file instead of
    // falling back to defaults.
    if (cell.bytes.size() != size) throw TestFileUnreadable("stored value of the wrong size");
}

std::int64_t integerOf(const JetCell& cell) {
    switch (cell.type) {
    // A Boolean gives -1 for true and 0 for false.
    case JetType::Boolean: requireSize(cell, 1); return cell.bytes[0] ? -1 : 0;
    case JetType::Byte: requireSize(cell, 1); return bytesOf(cell)[0];
    case JetType::Integer: requireSize(cell, 2); return getI16(bytesOf(cell));
    case JetType::Long: requireSize(cell, 4); return getI32(bytesOf(cell));
    default: fail("not an integer");
    }
}

bool isIntegral(JetType type) {
    return type == JetType::Boolean || type == JetType::Byte || type == JetType::Integer || type == JetType::Long;
}

double floatingOf(const JetCell& cell) {
    if (cell.type == JetType::Float) {
        requireSize(cell, 4);
        return getF32(bytesOf(cell));
    }
    // Any cell that is not Float is read as an 8-byte double; callers pass only Float or Double.
    requireSize(cell, 8);
    return getF64(bytesOf(cell));
}

QString textOf(const JetCell& cell) {
    switch (cell.type) {
    case JetType::Text:
    case JetType::Memo: return decodeJetText(cell.bytes);
    case JetType::Boolean: return integerOf(cell) ? QStringLiteral("True") : QStringLiteral("False");
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long: return QString::number(integerOf(cell));
    case JetType::Float:
    // Fifteen significant digits are kept in 'g' form.
    case JetType::Double: return QString::number(floatingOf(cell), 'g', 15);
    default: fail("not convertible to text");
    }
}

std::int32_t toInt32(double value) {
    if (!std::isfinite(value)) fail("not an integer");
    // Values are rounded before the range check: 2.5 gives 2, 3.5 gives 4, and 2147483647.4 rounds
    // to 2147483647 and passes.
    const double rounded = std::nearbyint(value);  // round half to even, as the conversion of numbers does
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        fail("integer out of range");
    return static_cast<std::int32_t>(rounded);
}

std::int32_t int32OfText(const QString& text) {
    bool ok = false;
    // Surrounding spaces are trimmed, so " 42 " gives 42, while "4.5" fails.
    const std::int32_t value = text.trimmed().toInt(&ok);
    if (!ok) fail("text is not an integer");
    return value;
}

}  // namespace

TestTable& TheTestTable() {
    // A function-local static gives one table for the process, made on the first call.
    static TestTable table;
    return table;
}

void TestTable::open(const std::string& tableName) {
    // The old table is released before the new one is opened; the name is set only after opening
    // succeeds.
    table_.reset();
    if (!database_) database_ = std::make_unique<JetDatabase>(path_);
    table_ = database_->openTable(tableName);
    tableName_ = tableName;
}

void TestTable::setConnection(const QString& path) {
    // The same path keeps the open database, and a new path drops it so that the next open makes
    // one for that path.
    if (path != path_) close();
    path_ = path;
}

void TestTable::closeTable() {
    table_.reset();
    tableName_.clear();
}

void TestTable::close() {
    table_.reset();
    database_.reset();
    tableName_.clear();
}

void TestTable::moveFirst() {
    if (!table_) fail("table not open");
    // An empty table is left with no current row, so cell() gives null values.
    if (table_->rowCount() > 0) table_->moveTo(1);
}

void TestTable::moveTo(std::int32_t row) {
    if (!table_) fail("table not open");
    table_->moveTo(row);
}

std::int32_t TestTable::rowCount() const {
    if (!table_) fail("table not open");
    return table_->rowCount();
}

JetCell TestTable::cell(const std::string& column) {
    if (!table_) fail("table not open");
    const int index = table_->columnIndex(column);
    if (index < 0) fail("no column " + column);
    // With no current row the getters give their null results: empty text, 0, false, or empty
    // bytes.
    if (!table_->hasCurrentRow()) return JetCell{};
    return table_->cell(index);
}

std::string TestTable::textValue(const std::string& column) {
    const JetCell value = cell(column);
    return value.isNull ? std::string() : toCp1251(textOf(value));
}

std::int32_t TestTable::int32Value(const std::string& column) {
    const JetCell value = cell(column);
    if (value.isNull) return 0;
    if (isIntegral(value.type)) return static_cast<std::int32_t>(integerOf(value));
    if (value.type == JetType::Float || value.type == JetType::Double) return toInt32(floatingOf(value));
    if (value.type == JetType::Text || value.type == JetType::Memo) return int32OfText(textOf(value));
    fail("not convertible to an integer");
}

bool TestTable::booleanValue(const std::string& column) {
    const JetCell value = cell(column);
    if (value.isNull) return false;
    if (isIntegral(value.type)) return integerOf(value) != 0;
    if (value.type == JetType::Float || value.type == JetType::Double) return floatingOf(value) != 0;
    if (value.type == JetType::Text || value.type == JetType::Memo) {
        const QString text = textOf(value).trimmed();
        // "true" and "false" match in any case; other text must be an integer, so " 0 " gives
        // false and "yes" fails.
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        return int32OfText(text) != 0;
    }
    fail("not convertible to a Boolean");
}

QByteArray TestTable::blobValue(const std::string& column) {
    const JetCell value = cell(column);
    // The type is checked before null-ness, so a null cell still needs an Ole or Binary type.
    if (value.type != JetType::Ole && value.type != JetType::Binary) fail("not a binary column: " + column);
    return value.isNull ? QByteArray() : value.bytes;
}

void TestTable::readAhead(std::int32_t row, const std::vector<std::string>& columns) {
    if (!table_) fail("table not open");
    std::vector<int> indexes;
    for (const std::string& column : columns) indexes.push_back(table_->columnIndex(column));
    table_->readAhead(row, indexes);
}
