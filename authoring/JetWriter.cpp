/*
 * Builds a Jet 4 database file in memory, page by page, and writes it to disk in one atomic save.
 * writeDatabase checks names and column counts, then buildFile reserves three pages: page 0 for
 * the masked header, then the usage-map page and the catalogue definition page. Each user table
 * then gets a definition page, followed by its rows. Rows are encoded first, with long values
 * placed on LVAL pages through LongValues, and then stored on data pages by RowPages. The
 * MSysObjects catalogue is written last, because its rows carry each table's definition page
 * number. Finally every table gets its usage maps and its definition.
 */
#include "JetWriter.h"

#include "JetFormat.h"
#include "LittleEndian.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <variant>

namespace jet {
namespace {

namespace format = JetFormat;

constexpr std::size_t kPageSize = format::PageSize;
using Bytes = std::vector<std::uint8_t>;
using Page = std::array<std::uint8_t, kPageSize>;

constexpr std::size_t kDataPageHeader = format::RowOffsetsStart;
constexpr std::size_t kRowOffsetSize = format::RowOffsetSize;
constexpr std::size_t kMaxRowSize = format::MostRowBytes;
// One less than the per-pointer limit, so a row index always fits the low byte that rowPointer
// gives it.
constexpr std::size_t kMaxRowsPerPage = format::MostRowsPerPointer - 1;
constexpr std::size_t kMaxColumns = 255;

// Long values up to this size stay inside the row; larger ones go to LVAL pages.
constexpr std::size_t kInlineLongValueLimit = 64;
constexpr std::size_t kLongValueHeader = format::LongValueHeaderSize;
constexpr std::size_t kChainLinkSize = format::ChainLinkSize;

constexpr std::int32_t kTablesContainerId = 0x0F000001;
constexpr std::int32_t kDatabasesContainerId = 0x0F000000;
constexpr std::int32_t kSystemTableFlags = static_cast<std::int32_t>(0x80000002u);

std::uint32_t rowPointer(std::uint32_t page, std::size_t row) {
    // For example, page 5 row 3 gives 0x503; row must stay below 256.
    return (page << 8) | static_cast<std::uint32_t>(row);
}

// Column type codes of the file and the in-row size of the fixed ones.
enum class Kind : std::uint8_t {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Float = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
    Guid = 0x0F,
    Numeric = 0x10,
};

std::uint16_t fixedSize(Kind kind) {
    switch (kind) {
    case Kind::Byte: return 1;
    case Kind::Integer: return 2;
    case Kind::Long:
    case Kind::Float: return 4;
    case Kind::Currency:
    case Kind::Double:
    case Kind::DateTime: return 8;
    case Kind::Guid: return 16;
    case Kind::Numeric: return 17;
    // Boolean is fixed but takes no bytes; Binary, Text, Memo and OLE live in the variable part.
    default: return 0;  // Yes/No lives in the null mask
    }
}

bool isFixed(Kind kind) { return kind == Kind::Boolean || fixedSize(kind) > 0; }

Kind kindOf(ColumnType type) {
    switch (type) {
    case ColumnType::Boolean: return Kind::Boolean;
    case ColumnType::Byte: return Kind::Byte;
    case ColumnType::Integer: return Kind::Integer;
    case ColumnType::Long: return Kind::Long;
    case ColumnType::Currency: return Kind::Currency;
    case ColumnType::Float: return Kind::Float;
    case ColumnType::Double: return Kind::Double;
    case ColumnType::DateTime: return Kind::DateTime;
    case ColumnType::Binary: return Kind::Binary;
    case ColumnType::Text: return Kind::Text;
    case ColumnType::Ole: return Kind::Ole;
    case ColumnType::Memo: return Kind::Memo;
    case ColumnType::Guid: return Kind::Guid;
    case ColumnType::Numeric: return Kind::Numeric;
    }
    // Reached only for a value outside the enumerators.
    throw std::runtime_error("unknown column type");
}

// What a column is before it has a place in the row.
struct ColumnSpec {
    std::string name;
    Kind kind;
    std::uint16_t length = 0;
    std::uint8_t precision = 0, scale = 0;
};

std::uint16_t declaredLength(const ColumnSpec& column) {
    // Fixed kinds report their in-row size, which ignores any length given; other kinds use the
    // given length, or a default when it is zero.
    if (isFixed(column.kind)) return fixedSize(column.kind);
    if (column.length > 0) return column.length;
    if (column.kind == Kind::Text) return 510;  // 255 UCS-2 characters
    if (column.kind == Kind::Binary) return 255;
    return 0;
}

// A cell: the public values plus the date values of the catalogue.
using Cell = std::variant<std::monostate, bool, std::int32_t, std::string, Bytes, StoredBytes, double>;

Cell toCell(const Value& value) {
    // Each Value alternative converts to the Cell alternative of the same type; StoredBytes is
    // reachable only if Value holds it.
    return std::visit([](const auto& v) -> Cell { return v; }, value);
}

struct ColumnLayout {
    ColumnSpec spec;
    std::uint16_t number;
    std::uint16_t fixedOffset = 0;
    std::uint16_t varIndex = 0;
};

struct TableLayout {
    std::string name;
    std::vector<ColumnLayout> columns;
    std::uint16_t varCount = 0;
    std::uint16_t fixedLength = 0;
};

// Fixed columns get consecutive offsets in column order, and variable ones get consecutive
// indexes. For Long, Text, Integer: Long is at offset 0, Integer at offset 4, fixedLength is 6,
// and Text has varIndex 0. A Boolean gets an offset but adds no width.
TableLayout layoutOf(const std::string& name, const std::vector<ColumnSpec>& columns) {
    if (columns.empty()) throw std::runtime_error("table " + name + " has no columns");
    TableLayout layout{name, {}, 0, 0};
    for (const ColumnSpec& spec : columns) {
        ColumnLayout column{spec, static_cast<std::uint16_t>(layout.columns.size())};
        if (isFixed(spec.kind)) {
            column.fixedOffset = layout.fixedLength;
            layout.fixedLength = static_cast<std::uint16_t>(layout.fixedLength + fixedSize(spec.kind));
        } else {
            column.varIndex = layout.varCount++;
        }
        layout.columns.push_back(column);
    }
    return layout;
}

Bytes ucs2(const std::string& utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    Bytes out;
    out.reserve(static_cast<std::size_t>(text.size()) * 2);
    // Little-endian UTF-16 code units: a character outside the BMP becomes a surrogate pair of 4
    // bytes, so text limits count units, not characters.
    for (QChar c : text) {
        out.push_back(static_cast<std::uint8_t>(c.unicode()));
        out.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    return out;
}

// All pages of the file, numbered from 0.
class PageFile {
public:
    // Pages are zero-filled on creation, so any field that is never written reads as 0.
    std::uint32_t add() {
        pages_.emplace_back();
        pages_.back().fill(0);
        return static_cast<std::uint32_t>(pages_.size() - 1);
    }
    Page& at(std::uint32_t number) { return pages_.at(number); }
    const std::vector<Page>& pages() const { return pages_; }

private:
    std::vector<Page> pages_;
};

// Fills data pages with rows placed from the end of the page backwards.
class RowPages {
public:
    // owner: the first 4 bytes after the free-space field (table page, or "LVAL").
    RowPages(PageFile& file, std::uint32_t owner) : file_(file), owner_(owner) {}

    // A page already reserved is filled before any new one is added.
    void startWith(std::uint32_t page) { open(page); }

    std::size_t roomOnCurrentPage() const {
        // Space left for one more row, counting its new offset entry and the bytes already stacked
        // down from the page end. With no current page the room is 0, so the first put always
        // opens a page.
        if (!current_ || rowCount() >= kMaxRowsPerPage) return 0;
        const std::size_t used = kDataPageHeader + kRowOffsetSize * (rowCount() + 1) + (kPageSize - top_);
        return used >= kPageSize ? 0 : kPageSize - used;
    }

    // Stores a row and returns its pointer (page << 8 | row).
    std::uint32_t put(const Bytes& row) {
        if (row.size() > kMaxRowSize) throw std::runtime_error("row is larger than a page");
        // When the row does not fit, a new page is opened and the old one is left as it is.
        if (row.size() > roomOnCurrentPage()) open(file_.add());
        Page& page = file_.at(*current_);
        const std::size_t index = rowCount();
        top_ -= row.size();
        std::copy(row.begin(), row.end(), page.begin() + static_cast<std::ptrdiff_t>(top_));
        putU16(&page[kDataPageHeader + kRowOffsetSize * index], static_cast<std::uint16_t>(top_));
        putU16(&page[format::RowCountOffset], static_cast<std::uint16_t>(index + 1));
        putU16(&page[format::FreeSpaceOffset],
               static_cast<std::uint16_t>(top_ - kDataPageHeader - kRowOffsetSize * (index + 1)));
        return rowPointer(*current_, index);
    }

    const std::vector<std::uint32_t>& pagesUsed() const { return used_; }

private:
    // The row count is read back from the page itself, so the page is the only place it is kept.
    std::size_t rowCount() const { return current_ ? getU16(&file_.at(*current_)[format::RowCountOffset]) : 0; }

    void open(std::uint32_t number) {
        Page& page = file_.at(number);
        page[0] = format::DataPageType;
        page[1] = 0x01;
        putU16(&page[format::FreeSpaceOffset], static_cast<std::uint16_t>(kPageSize - kDataPageHeader));
        putU32(&page[format::OwnerOffset], owner_);
        current_ = number;
        // Rows fill the page from the end downwards, while offsets grow up from the header.
        top_ = kPageSize;
        used_.push_back(number);
    }

    PageFile& file_;
    std::uint32_t owner_;
    std::optional<std::uint32_t> current_;
    std::size_t top_ = kPageSize;
    std::vector<std::uint32_t> used_;
};

// Memo and OLE values: inline in the row, one LVAL row, or a chain of LVAL rows.
class LongValues {
public:
    explicit LongValues(PageFile& file) : pages_(file, lvalOwner()) {}

    Bytes reference(const Bytes& data) {
        // The length is ORed with these format constants, so lengths are rejected from
        // LongValueSinglePage upwards to keep them below it.
        if (data.size() >= format::LongValueSinglePage) throw std::runtime_error("long value is too large");
        Bytes header(kLongValueHeader, 0);
        const auto length = static_cast<std::uint32_t>(data.size());
        // Three cases by size: up to 64 bytes are copied after the header; up to one row go in a
        // single LVAL row whose pointer follows the length; larger values go in a chain and carry
        // the plain length.
        if (data.size() <= kInlineLongValueLimit) {
            putU32(header.data(), length | format::LongValueInline);
            header.insert(header.end(), data.begin(), data.end());
        } else if (data.size() <= kMaxRowSize) {
            putU32(header.data(), length | format::LongValueSinglePage);
            putU32(header.data() + format::LongValuePointerOffset, pages_.put(data));
        } else {
            putU32(header.data(), length);
            putU32(header.data() + format::LongValuePointerOffset, chain(data));
        }
        return header;
    }

private:
    static std::uint32_t lvalOwner() {
        // Reads the four bytes of LongValueOwner as a little-endian number, the owner that the
        // LVAL pages carry.
        return getU32(reinterpret_cast<const std::uint8_t*>(format::LongValueOwner));
    }

    // Pieces are written last to first so each can point at the one after it.
    std::uint32_t chain(const Bytes& data) {
        // Each piece starts with a link to the next piece, which is 0 for the last one. For data
        // that is 2.5 pieces long, the starts are 0, P and 2P. The piece at 2P is stored first
        // with link 0, then P linking to it, then 0 linking to P. The pointer of the piece at 0 is
        // returned.
        const std::size_t pieceSize = kMaxRowSize - kChainLinkSize;
        std::vector<std::size_t> starts;
        for (std::size_t at = 0; at < data.size(); at += pieceSize) starts.push_back(at);
        std::uint32_t next = 0;
        for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
            const std::size_t end = std::min(data.size(), *it + pieceSize);
            Bytes piece(kChainLinkSize, 0);
            putU32(piece.data(), next);
            piece.insert(piece.end(), data.begin() + static_cast<std::ptrdiff_t>(*it),
                         data.begin() + static_cast<std::ptrdiff_t>(end));
            next = pages_.put(piece);
        }
        return next;
    }

    RowPages pages_;
};

// Where one value goes in its row: the fixed part, the variable part, or the null mask alone.
struct CellPlace {
    std::uint8_t* fixed;
    Bytes& variable;
    LongValues& longValues;
};

std::runtime_error cannotHold(const TableLayout& table, const ColumnLayout& column) {
    return std::runtime_error("column " + table.name + "." + column.spec.name + " cannot hold the value given");
}

// Bytes carried over from another file go in as they were; returns whether the value is set.
bool placeStored(const TableLayout& table, const ColumnLayout& column, const Bytes& bytes, CellPlace place) {
    const Kind kind = column.spec.kind;
    // Only the first byte counts; empty bytes mean No, which leaves the null bit clear.
    if (kind == Kind::Boolean) return !bytes.empty() && bytes[0] != 0;
    if (isFixed(kind)) {
        // Fixed bytes must match the column's size exactly, because they are copied straight into
        // its slot.
        if (bytes.size() != fixedSize(kind)) throw cannotHold(table, column);
        std::copy(bytes.begin(), bytes.end(), place.fixed);
    } else if (kind == Kind::Memo || kind == Kind::Ole) {
        place.variable = place.longValues.reference(bytes);
    } else {
        // Text and Binary bytes are copied raw, bounded by the declared length.
        if (bytes.size() > declaredLength(column.spec)) throw cannotHold(table, column);
        place.variable = bytes;
    }
    return true;
}

// A value given by its meaning; returns whether the value is set.
bool placeValue(const TableLayout& table, const ColumnLayout& column, const Cell& cell, CellPlace place) {
    const auto mismatch = [&] { return cannotHold(table, column); };
    switch (column.spec.kind) {
    case Kind::Boolean:
        if (!std::holds_alternative<bool>(cell)) throw mismatch();
        return std::get<bool>(cell);
    case Kind::Integer:
        if (!std::holds_alternative<std::int32_t>(cell)) throw mismatch();
        // Only the low 16 bits of the value are stored.
        putU16(place.fixed, static_cast<std::uint16_t>(std::get<std::int32_t>(cell)));
        return true;
    case Kind::Long:
        if (!std::holds_alternative<std::int32_t>(cell)) throw mismatch();
        putI32(place.fixed, std::get<std::int32_t>(cell));
        return true;
    case Kind::DateTime:
        if (!std::holds_alternative<double>(cell)) throw mismatch();
        putF64(place.fixed, std::get<double>(cell));
        return true;
    case Kind::Text: {
        if (!std::holds_alternative<std::string>(cell)) throw mismatch();
        Bytes text = ucs2(std::get<std::string>(cell));
        // The limit is in bytes: a default Text column takes 510 bytes, which is 255 code units.
        if (text.size() > declaredLength(column.spec))
            throw std::runtime_error("text of " + table.name + "." + column.spec.name + " is longer than " +
                                     std::to_string(declaredLength(column.spec) / 2) + " characters");
        place.variable = std::move(text);
        return true;
    }
    case Kind::Binary:
        if (!std::holds_alternative<Bytes>(cell)) throw mismatch();
        place.variable = std::get<Bytes>(cell);
        return true;
    case Kind::Memo:
        if (!std::holds_alternative<std::string>(cell)) throw mismatch();
        place.variable = place.longValues.reference(ucs2(std::get<std::string>(cell)));
        return true;
    case Kind::Ole:
        if (const auto* bytes = std::get_if<Bytes>(&cell))
            place.variable = place.longValues.reference(*bytes);
        else if (const auto* text = std::get_if<std::string>(&cell))
            place.variable = place.longValues.reference(Bytes(text->begin(), text->end()));
        else
            throw mismatch();
        return true;
    default:
        throw mismatch();  // the other kinds take only stored bytes
    }
}

// One row: column count, fixed part, variable part, offsets (last first), count, null mask.
Bytes encodeRow(const TableLayout& table, const std::vector<Cell>& cells, LongValues& longValues) {
    const std::size_t columnCount = table.columns.size();
    Bytes row(2 + table.fixedLength, 0);
    putU16(row.data(), static_cast<std::uint16_t>(columnCount));
    // One bit per column, rounded up: 9 columns need 2 bytes.
    Bytes nullMask((columnCount + 7) / 8, 0);
    std::vector<Bytes> varData(table.varCount);

    for (const ColumnLayout& column : table.columns) {
        const Cell& cell = cells[column.number];
        // Null cells write nothing and leave their bit clear.
        if (std::holds_alternative<std::monostate>(cell)) continue;
        Bytes noVariablePart;
        // Fixed columns get a throwaway buffer so the reference in CellPlace always has something
        // to bind to.
        Bytes& variable = isFixed(column.spec.kind) ? noVariablePart : varData[column.varIndex];
        const CellPlace place{row.data() + 2 + column.fixedOffset, variable, longValues};
        const auto* stored = std::get_if<StoredBytes>(&cell);
        const bool present = stored ? placeStored(table, column, stored->bytes, place) : placeValue(table, column, cell, place);
        // For a Boolean, the bit is the value itself: true sets it and false leaves it clear, just
        // as a null does.
        if (present) nullMask[column.number / 8] |= static_cast<std::uint8_t>(1u << (column.number % 8));
    }

    std::vector<std::uint16_t> offsets;
    for (const Bytes& data : varData) {
        // Each offset is where a column's data starts. The clamp keeps the cast from wrapping
        // before the size check below throws.
        offsets.push_back(static_cast<std::uint16_t>(std::min<std::size_t>(row.size(), 0xFFFF)));
        row.insert(row.end(), data.begin(), data.end());
    }
    if (row.size() > kMaxRowSize) throw std::runtime_error("a row of table " + table.name + " is too large");
    // One more offset marks the end of the variable data. With fixedLength 6 and variable values
    // of 4 and 3 bytes, the offsets are 8, 12 and 15, stored as 15, 12, 8.
    offsets.push_back(static_cast<std::uint16_t>(row.size()));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) {
        row.push_back(static_cast<std::uint8_t>(*it));
        row.push_back(static_cast<std::uint8_t>(*it >> 8));
    }
    row.push_back(static_cast<std::uint8_t>(table.varCount));
    row.push_back(static_cast<std::uint8_t>(table.varCount >> 8));
    row.insert(row.end(), nullMask.begin(), nullMask.end());
    // Checked again because the offsets, count and mask add bytes after the first check.
    if (row.size() > kMaxRowSize) throw std::runtime_error("a row of table " + table.name + " is too large");
    return row;
}

struct WrittenTable {
    TableLayout layout;
    std::uint32_t definitionPage;
    std::uint32_t rowCount;
    std::vector<std::uint32_t> dataPages;
    bool system;
};

WrittenTable writeRows(PageFile& file, std::uint32_t definitionPage, TableLayout layout,
                       const std::vector<std::vector<Cell>>& rows, bool system) {
    // Each table has its own LongValues, so its LVAL rows start on fresh pages.
    LongValues longValues(file);
    std::vector<Bytes> encoded;
    encoded.reserve(rows.size());
    for (const auto& cells : rows) {
        if (cells.size() != layout.columns.size())
            throw std::runtime_error("a row of table " + layout.name + " has the wrong number of values");
        // Every row is encoded, and its long values placed on LVAL pages, before any data page of
        // this table is opened.
        encoded.push_back(encodeRow(layout, cells, longValues));
    }
    // Data pages name the table's definition page as their owner.
    RowPages data(file, definitionPage);
    for (const Bytes& row : encoded) data.put(row);
    return {std::move(layout), definitionPage, static_cast<std::uint32_t>(rows.size()), data.pagesUsed(), system};
}

// Usage map of type 0: a start page and one bit per page from there.
Bytes usageMap(const std::vector<std::uint32_t>& pages) {
    const std::uint32_t start = pages.empty() ? 0 : *std::min_element(pages.begin(), pages.end());
    const std::uint32_t last = pages.empty() ? 0 : *std::max_element(pages.begin(), pages.end());
    // Byte 0 is the map type, left at 0; bytes 1–4 hold the start page; the bitmap follows. For
    // pages 7, 9 and 17, start is 7 and the map is 7 bytes: byte 5 gets bits 0 and 2, byte 6 gets
    // bit 2. An empty list gives a 6-byte map with no bits set.
    Bytes map(5 + (last - start) / 8 + 1, 0);
    putU32(map.data() + 1, start);
    for (std::uint32_t page : pages) map[5 + (page - start) / 8] |= static_cast<std::uint8_t>(1u << ((page - start) % 8));
    return map;
}

void startDefinitionPage(Page& page) {
    page[0] = format::TableDefinitionPageType;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
}

// A definition longer than its page goes on in further pages, each linked from the one before.
void writeDefinition(PageFile& file, const WrittenTable& table, std::uint32_t usedMap, std::uint32_t freeMap) {
    Page& page = file.at(table.definitionPage);
    startDefinitionPage(page);
    putU32(&page[format::TableRowCountOffset], table.rowCount);
    page[format::TableKindOffset] = table.system ? format::SystemTableKind : format::UserTableKind;
    const auto columnCount = static_cast<std::uint16_t>(table.layout.columns.size());
    putU16(&page[format::ColumnCountOffset], columnCount);
    putU16(&page[format::VariableColumnCountOffset], table.layout.varCount);
    putU16(&page[format::ColumnCountAgainOffset], columnCount);
    putU32(&page[format::UsedPagesMapOffset], usedMap);
    putU32(&page[format::FreePagesMapOffset], freeMap);

    Bytes body;
    for (const ColumnLayout& column : table.layout.columns) {
        std::array<std::uint8_t, format::ColumnEntrySize> entry{};
        const Kind kind = column.spec.kind;
        entry[format::ColumnTypeOffset] = static_cast<std::uint8_t>(kind);
        putU16(&entry[format::ColumnNumberOffset], column.number);
        putU16(&entry[format::ColumnVariableIndexOffset], column.varIndex);
        // The column number is written both as the column number and as the row number.
        putU16(&entry[format::ColumnRowNumberOffset], column.number);
        if (kind == Kind::Text || kind == Kind::Memo) putU16(&entry[format::ColumnSortOrderOffset], format::GeneralSortOrder);
        if (kind == Kind::Numeric) {
            entry[format::ColumnPrecisionOffset] = column.spec.precision;
            entry[format::ColumnScaleOffset] = column.spec.scale;
        }
        entry[format::ColumnFlagsOffset] = isFixed(kind) ? format::FixedColumnFlags : format::VariableColumnFlags;
        putU16(&entry[format::ColumnFixedOffsetOffset], column.fixedOffset);
        putU16(&entry[format::ColumnLengthOffset], declaredLength(column.spec));
        body.insert(body.end(), entry.begin(), entry.end());
    }
    for (const ColumnLayout& column : table.layout.columns) {
        const Bytes name = ucs2(column.spec.name);
        // Each name is a 2-byte byte count followed by UCS-2 text.
        body.push_back(static_cast<std::uint8_t>(name.size()));
        body.push_back(static_cast<std::uint8_t>(name.size() >> 8));
        body.insert(body.end(), name.begin(), name.end());
    }
    // Two 0xFF bytes close the body after the names.
    body.push_back(0xFF);
    body.push_back(0xFF);
    constexpr std::size_t kColumnsStart = format::ColumnsStart;
    constexpr std::size_t kContinuationStart = format::DefinitionContinuationStart;
    // The recorded length counts the header area plus the whole body, even when the body spans
    // several pages.
    putU32(&page[format::DefinitionLengthOffset], static_cast<std::uint32_t>(kColumnsStart + body.size()));
    std::uint32_t current = table.definitionPage;
    std::size_t at = kColumnsStart;
    for (std::size_t done = 0; done < body.size();) {
        // Pieces end exactly at the page end, so this equality is enough to start a continuation
        // page. The new page is linked from the current one before it is filled.
        if (at == kPageSize) {
            const std::uint32_t next = file.add();
            putU32(&file.at(current)[format::NextDefinitionOffset], next);
            startDefinitionPage(file.at(next));
            current = next;
            at = kContinuationStart;
        }
        const std::size_t piece = std::min(body.size() - done, kPageSize - at);
        std::copy_n(body.begin() + static_cast<std::ptrdiff_t>(done), piece, file.at(current).begin() + static_cast<std::ptrdiff_t>(at));
        done += piece;
        at += piece;
    }
}

// RC4, used by Jet 4 to mask the header area of page 0.
void rc4(const std::array<std::uint8_t, 4>& key, std::uint8_t* data, std::size_t length) {
    std::array<std::uint8_t, 256> s{};
    // Key scheduling, then a keystream XORed over the data, so applying it twice with the same key
    // restores the bytes.
    for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

void writeHeader(Page& page) {
    std::copy(std::begin(format::Magic), std::end(format::Magic), page.begin());
    putU32(&page[format::VersionOffset], format::Jet4Version);
    putU16(&page[format::CodePageOffset], 1252);
    putU16(&page[format::SortOrderOffset], format::GeneralSortOrder);
    const std::array<std::uint8_t, 4> key = {format::HeaderMaskKey[0], format::HeaderMaskKey[1],
                                             format::HeaderMaskKey[2], format::HeaderMaskKey[3]};
    // The mask runs last, so any of the fields above that lie in the masked area are stored
    // masked.
    rc4(key, &page[format::MaskedAreaOffset], format::MaskedAreaSize);
}

std::vector<ColumnSpec> catalogColumns() {
    // Order matters: catalogRow fills cells by index, so Id must be 0, ParentId 1, Name 2, Type 3,
    // the two dates 4 and 5, and Flags 7.
    return {{"Id", Kind::Long},           {"ParentId", Kind::Long},   {"Name", Kind::Text},
            {"Type", Kind::Integer},      {"DateCreate", Kind::DateTime}, {"DateUpdate", Kind::DateTime},
            {"Owner", Kind::Binary},      {"Flags", Kind::Long},      {"Database", Kind::Memo},
            {"Connect", Kind::Memo},      {"ForeignName", Kind::Text}, {"RmtInfoShort", Kind::Binary},
            {"RmtInfoLong", Kind::Ole},   {"Lv", Kind::Ole},          {"LvProp", Kind::Ole},
            {"LvModule", Kind::Ole},      {"LvExtra", Kind::Ole}};
}

std::vector<Cell> catalogRow(std::int32_t id, std::int32_t parent, const std::string& name, std::int32_t type,
                             std::int32_t flags) {
    constexpr double kCreated = 45000.5;  // a fixed date keeps the files reproducible
    // Every other cell, Owner included, stays null.
    std::vector<Cell> row(catalogColumns().size());
    row[0] = id;
    row[1] = parent;
    row[2] = name;
    row[3] = type;
    row[4] = kCreated;
    row[5] = kCreated;
    row[7] = flags;
    return row;
}

Bytes buildFile(const std::vector<Table>& tables) {
    PageFile file;
    // Pages 0, 1 and 2 are added in this order before any table, so the header, the usage maps and
    // the catalogue definition keep their fixed places.
    writeHeader(file.at(file.add()));
    file.add();  // usage maps
    file.add();  // catalogue definition

    std::vector<WrittenTable> written;
    std::vector<std::vector<Cell>> catalog{
        catalogRow(kTablesContainerId, kDatabasesContainerId, "Tables", 3, 0),
        catalogRow(format::CatalogPage, kTablesContainerId, "MSysObjects", format::CatalogTableType, kSystemTableFlags)};
    for (const Table& table : tables) {
        std::vector<ColumnSpec> columns;
        for (const Column& column : table.columns)
            columns.push_back({column.name, kindOf(column.type), column.length, column.precision, column.scale});
        std::vector<std::vector<Cell>> rows;
        rows.reserve(table.rows.size());
        for (const auto& values : table.rows) {
            std::vector<Cell> cells;
            for (const Value& value : values) cells.push_back(toCell(value));
            rows.push_back(std::move(cells));
        }
        // The definition page is added before the table's rows, so its number is known as the
        // owner of the data pages and as the catalogue Id.
        const std::uint32_t definition = file.add();
        written.push_back(writeRows(file, definition, layoutOf(table.name, columns), rows, false));
        catalog.push_back(
            catalogRow(static_cast<std::int32_t>(definition), kTablesContainerId, table.name, format::CatalogTableType, 0));
    }
    // The catalogue goes in front so its maps are stored first on the usage-map page.
    written.insert(written.begin(),
                   writeRows(file, format::CatalogPage, layoutOf("MSysObjects", catalogColumns()), catalog, true));

    RowPages maps(file, 0);
    // Map rows fill the reserved page first and only spill onto new pages when it is full.
    maps.startWith(format::UsageMapPage);
    for (const WrittenTable& table : written) {
        const std::uint32_t used = maps.put(usageMap(table.dataPages));
        // Each table gets a used-pages map and an empty free-pages map, and its definition points
        // at both.
        const std::uint32_t free = maps.put(usageMap({}));
        writeDefinition(file, table, used, free);
    }

    Bytes bytes;
    bytes.reserve(file.pages().size() * kPageSize);
    for (const Page& page : file.pages()) bytes.insert(bytes.end(), page.begin(), page.end());
    return bytes;
}

}  // namespace

void writeDatabase(const std::string& path, const std::vector<Table>& tables) {
    for (const Table& table : tables) {
        if (table.name.empty()) throw std::runtime_error("a table has no name");
        if (table.columns.size() > kMaxColumns)
            throw std::runtime_error("table " + table.name + " has more than 255 columns");
        // All checks run before any page is built, so invalid input never starts a file.
        for (const Column& column : table.columns)
            if (column.name.empty()) throw std::runtime_error("a column of table " + table.name + " has no name");
    }
    const Bytes bytes = buildFile(tables);
    QSaveFile out(QString::fromStdString(path));
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path + ": " + out.errorString().toStdString());
    const auto size = static_cast<qint64>(bytes.size());
    // QSaveFile replaces the target only on commit, so a failed open or write leaves any existing
    // file untouched.
    if (out.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !out.commit())
        throw std::runtime_error("cannot write " + path + ": " + out.errorString().toStdString());
}

}  // namespace jet
