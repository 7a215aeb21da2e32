#pragma once
// A small writer of Jet 4.0 (Access 2000) database files: enough for test files and fixtures.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace jet {

enum class ColumnType { Boolean, Byte, Integer, Long, Currency, Float, Double, DateTime, Binary, Text, Ole, Memo, Guid, Numeric };

struct Column {
    std::string name;
    ColumnType type;
    std::uint16_t length = 0;               // declared bytes of Text and Binary; 0 for the usual 255 characters
    std::uint8_t precision = 0, scale = 0;  // of Numeric
};

// A value as a Jet file stores it, carried over from another file: a fixed column's bytes, a
// text's stored (perhaps compressed) characters, a long value's whole data, Yes/No as one byte.
struct StoredBytes {
    std::vector<std::uint8_t> bytes;
    bool operator==(const StoredBytes&) const = default;
};

// NULL, Yes/No, 32-bit integer, text (UTF-8), binary (OLE / long binary), or stored bytes.
using Value = std::variant<std::monostate, bool, std::int32_t, std::string, std::vector<std::uint8_t>, StoredBytes>;

struct Table {
    std::string name;
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;
};

// Writes a whole database; throws std::runtime_error on failure.
void writeDatabase(const std::string& path, const std::vector<Table>& tables);

}  // namespace jet
