#include "JetDatabase.h"

#include "JetFormat.h"
#include "JetText.h"
#include "LittleEndian.h"
#include "PageStream.h"
#include "TestFile.h"

#include <mdbtools.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace {

using namespace JetFormat;

constexpr int MostRowsPerPage = (PageSize - RowOffsetsStart) / RowOffsetSize;
constexpr int LastRowLibmdbFinds = 1000;  // mdb_find_row refuses row numbers above it
// A table of up to this many data pages has them read together when it is opened; a larger one
// (thousands of questions) page by page, as reading a megabyte ahead costs more than it saves.
constexpr std::size_t MostDataPagesReadTogether = 64;
// The most data one LVAL page holds of a chained value: a page of one row, less its link.
constexpr std::uint32_t MostChainPieceBytes = MostRowBytes - ChainLinkSize;

[[noreturn]] void fail(const std::string& what) { throw TestFileUnreadable(what); }

const std::uint8_t* bytesAt(const QByteArray& bytes, qsizetype at) {
    return reinterpret_cast<const std::uint8_t*>(bytes.constData()) + at;
}
std::uint16_t le16(const QByteArray& bytes, qsizetype at) { return getU16(bytesAt(bytes, at)); }
std::uint32_t le32(const QByteArray& bytes, qsizetype at) { return getU32(bytesAt(bytes, at)); }

std::uint32_t pageOf(std::uint32_t pointer) { return pointer >> 8; }
int rowOf(std::uint32_t pointer) { return static_cast<int>(pointer & 0xFF); }

JetType typeOf(int mdbType) {
    switch (mdbType) {
    case MDB_BOOL: return JetType::Boolean;
    case MDB_BYTE: return JetType::Byte;
    case MDB_INT: return JetType::Integer;
    case MDB_LONGINT: return JetType::Long;
    case MDB_FLOAT: return JetType::Float;
    case MDB_DOUBLE: return JetType::Double;
    case MDB_TEXT: return JetType::Text;
    case MDB_MEMO: return JetType::Memo;
    case MDB_BINARY: return JetType::Binary;
    case MDB_OLE: return JetType::Ole;
    default: return JetType::Other;
    }
}

bool isLongValue(JetType type) { return type == JetType::Memo || type == JetType::Ole; }

// The bytes of one row of an LVAL page, checked against the page's own row table.
QByteArray rowOfLongValuePage(const QByteArray& page, int row) {
    if (static_cast<unsigned char>(page[0]) != DataPageType) fail("long value outside a data page");
    if (std::memcmp(page.constData() + OwnerOffset, LongValueOwner, sizeof LongValueOwner) != 0)
        fail("long value pointing into a table's rows");
    const int rows = le16(page, RowCountOffset);
    if (row >= rows || RowOffsetsStart + RowOffsetSize * rows > static_cast<int>(PageSize)) fail("long value row missing");
    const int entry = le16(page, RowOffsetsStart + RowOffsetSize * row);
    if (entry & DeletedRowFlag) fail("long value in a deleted row");
    const int start = entry & RowOffsetMask;
    const int end = row == 0 ? static_cast<int>(PageSize)
                             : le16(page, RowOffsetsStart + RowOffsetSize * (row - 1)) & RowOffsetMask;
    if (start < RowOffsetsStart + RowOffsetSize * rows || start >= end || end > static_cast<int>(PageSize))
        fail("long value row out of its page");
    return page.mid(start, end - start);
}

}  // namespace

// libmdb reads its pages through a stream; this one serves them from JetPages, so that libmdb
// neither opens the file a second time nor asks its size before every page.
struct JetDatabase::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle() {
        if (mdb) mdb_close(mdb);
    }
};

namespace {

#if defined(__GLIBC__)
// libmdb opens a handle on page 0 held in memory, and then reads through our stream.
MdbHandle* openLibmdb(JetPages& pages, const QString&) {
    QByteArray header = pages.page(0);
    MdbHandle* mdb = mdb_open_buffer(header.data(), static_cast<size_t>(header.size()), MDB_NOFLAGS);
    if (!mdb) return nullptr;
    FILE* stream = openPageStream(
        [&pages](qint64 offset, char* into, qint64 bytes) { return pages.read(offset, into, bytes); }, pages.size(),
        PageSize);
    if (!stream) {
        mdb_close(mdb);
        return nullptr;
    }
    std::fclose(mdb->f->stream);
    mdb->f->stream = stream;
    return mdb;
}
#else
MdbHandle* openLibmdb(JetPages&, const QString& path) { return mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS); }
#endif

}  // namespace

struct JetTable::Definition {
    MdbCatalogEntry entry{};
    MdbTableDef* table = nullptr;
    ~Definition() {
        if (table) mdb_free_tabledef(table);
    }
    MdbColumn* column(int index) const {
        return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, static_cast<guint>(index)));
    }
};

JetDatabase::JetDatabase(const QString& path)
    : pages_(std::make_unique<JetPages>(path)), handle_(std::make_unique<Handle>()) {
    const QByteArray header = pages_->page(HeaderPage);
    if (std::memcmp(header.constData(), Magic, sizeof Magic) != 0 ||
        static_cast<std::uint8_t>(header[VersionOffset]) != Jet4Version)
        fail("not a Jet 4 database");
    if (!isTableDefinition(CatalogPage)) fail("no catalogue");
    handle_->mdb = openLibmdb(*pages_, path);
    if (!handle_->mdb || handle_->mdb->f->jet_version != MDB_VER_JET4) fail("libmdb cannot open the file");
}

JetDatabase::~JetDatabase() {
    waitForReadAhead();
    handle_.reset();  // libmdb's stream reads from the pages: it goes first
}

bool JetDatabase::isTableDefinition(std::uint32_t page) {
    return page != 0 && page < pages_->count() &&
           static_cast<unsigned char>(pages_->page(page)[0]) == TableDefinitionPageType;
}

QByteArray JetDatabase::longValueRow(std::uint32_t pointer) {
    return rowOfLongValuePage(pages_->page(pageOf(pointer)), rowOf(pointer));
}

// Memo and OLE values: kept in the row, in one LVAL row, or in a chain of LVAL rows whose first
// four bytes point to the next. Every length must match the data exactly: a value that is
// shorter or longer than its rows, or a chain that goes on past its length, is not the value
// that was written. A chain's pages lie side by side as a rule: when a page is missing, the run
// the rest of the value needs is read at once, in the direction the chain has taken.
QByteArray JetDatabase::readLongValue(const QByteArray& field, std::vector<std::uint32_t>* rows) {
    if (field.size() < LongValueHeaderSize) fail("long value header cut short");
    const std::uint32_t head = le32(field, 0);
    const std::uint32_t length = head & LongValueLengthMask;
    if (head & LongValueInline) {
        if (head & LongValueSinglePage) fail("long value of unknown kind");
        if (field.size() - LongValueHeaderSize != static_cast<qsizetype>(length))
            fail("long value length other than its data in the row");
        return field.mid(LongValueHeaderSize, length);
    }
    if (length == 0) return {};
    if (length > pages_->size()) fail("long value larger than the file");
    std::uint32_t pointer = le32(field, LongValuePointerOffset);
    if (head & LongValueSinglePage) {
        const QByteArray data = longValueRow(pointer);
        if (data.size() != static_cast<qsizetype>(length)) fail("long value length other than its row");
        if (rows) rows->push_back(pointer);
        return data;
    }
    QByteArray value;
    std::unordered_set<std::uint32_t> visited;
    std::uint32_t previousPage = pageOf(pointer);
    for (;;) {
        if (pointer == 0 || !visited.insert(pointer).second) fail("long value chain broken");
        if (!pages_->has(pageOf(pointer))) {
            const std::uint32_t left = length - static_cast<std::uint32_t>(value.size());
            const std::uint32_t pagesLeft = (left + MostChainPieceBytes - 1) / MostChainPieceBytes;
            const bool backwards = pageOf(pointer) < previousPage;
            std::vector<std::uint32_t> run;
            for (std::uint32_t i = 0; i < pagesLeft; ++i) {
                if (backwards && i > pageOf(pointer)) break;
                run.push_back(backwards ? pageOf(pointer) - i : pageOf(pointer) + i);
            }
            pages_->fetch(run);
        }
        const QByteArray data = longValueRow(pointer);
        if (data.size() <= ChainLinkSize) fail("long value chain broken");
        if (rows) rows->push_back(pointer);
        const qsizetype piece = data.size() - ChainLinkSize;
        if (value.size() + piece > static_cast<qsizetype>(length)) fail("long value chain longer than its length");
        value.append(data.constData() + ChainLinkSize, piece);
        previousPage = pageOf(pointer);
        pointer = le32(data, 0);
        if (value.size() == static_cast<qsizetype>(length)) {
            if (pointer != 0) fail("long value chain longer than its length");
            return value;
        }
    }
}

void JetDatabase::claimLongValueRows(const std::vector<std::uint32_t>& rows, const Owner& owner) {
    for (const std::uint32_t row : rows) {
        const auto [claimed, isNew] = longValueOwners_.try_emplace(row, owner);
        if (!isNew && !(claimed->second == owner)) fail("long value pointing into another value");
    }
}

void JetDatabase::waitForReadAhead() {
    if (readAhead_.joinable()) readAhead_.join();
}

// The read-ahead only reads pages: JetPages is shared, libmdb and the owners of LVAL rows are not.
void JetDatabase::readAhead(std::vector<QByteArray> longValues) {
    waitForReadAhead();
    readAhead_ = std::thread([this, values = std::move(longValues)] {
        for (const QByteArray& header : values) {
            try {
                readLongValue(header, nullptr);
            } catch (const std::exception&) {  // the real read reports it
            }
        }
    });
}

// The catalogue is read for the names, types and pages of the objects only: libmdb's own
// catalogue reader also follows every object's property chain, which a damaged file can loop.
// It is read once per file, as every table of the file is found through it.
void JetDatabase::readUserTables() {
    std::unique_ptr<JetTable> catalog(new JetTable(*this, CatalogPage, "MSysObjects"));
    const int idColumn = catalog->columnIndex("Id");
    const int nameColumn = catalog->columnIndex("Name");
    const int typeColumn = catalog->columnIndex("Type");
    if (idColumn < 0 || nameColumn < 0 || typeColumn < 0) fail("catalogue without its columns");
    for (std::int32_t row = 1; row <= catalog->rowCount(); ++row) {
        catalog->moveTo(row);
        const JetCell type = catalog->cell(typeColumn);
        const JetCell id = catalog->cell(idColumn);
        const JetCell objectName = catalog->cell(nameColumn);
        if (type.isNull || type.type != JetType::Integer || type.bytes.size() != 2) continue;
        if (getI16(bytesAt(type.bytes, 0)) != CatalogTableType) continue;
        if (id.isNull || id.type != JetType::Long || id.bytes.size() != 4) continue;
        if (objectName.type != JetType::Text) continue;
        userTables_.push_back({decodeJetText(objectName.bytes), le32(id.bytes, 0) & CatalogIdPageMask});
    }
    userTablesRead_ = true;
}

std::unique_ptr<JetTable> JetDatabase::openTable(const std::string& name) {
    if (!userTablesRead_) readUserTables();
    const QString wanted = QString::fromStdString(name);
    for (const UserTable& table : userTables_) {
        if (table.name.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        if (!isTableDefinition(table.definitionPage)) fail("table " + name + ": its definition is not in the file");
        return std::unique_ptr<JetTable>(new JetTable(*this, table.definitionPage, name));
    }
    throw TestFileError("no table " + name);
}

namespace {

// libmdb walks the pages of a table through its usage map without checking the map's size.
void requireUsableUsageMap(const MdbTableDef& table) {
    if (!table.usage_map || table.map_sz < 1) fail("table without a usage map");
    const unsigned char mapType = table.usage_map[0];
    if (mapType == 0 && table.map_sz < 5) fail("usage map cut short");
    if (mapType > 1) fail("usage map of unknown kind");
}

}  // namespace

// The row layout libmdb relies on when it splits a row into values: the column count at the
// start; at the end the null mask, the count of variable columns and their offsets, which must
// lie after the row's fixed columns, in order, and end where the offsets start. libmdb reads all
// of them without checking. A NULL variable column holds no bytes: one that does has a null
// mask or a column count that is not the row's.
void JetTable::requireWellFormedRow(const Definition& definition, const unsigned char* page, int start, int size) {
    const MdbTableDef& table = *definition.table;
    if (start < RowOffsetsStart || size < 2 || start + size > static_cast<int>(PageSize)) fail("row outside its page");
    const int rowColumns = getU16(page + start);
    const int maskSize = (rowColumns + 7) / 8;
    if (rowColumns < 1 || rowColumns > MDB_MAX_COLS || size < 2 + maskSize) fail("row with a bad column count");
    int dataEnd = size - maskSize;
    int fixedEnd = 2;
    for (unsigned i = 0; i < table.num_cols; ++i) {
        const MdbColumn& column = *definition.column(static_cast<int>(i));
        if (column.row_col_num < 0 || column.row_col_num / 8 >= maskSize) fail("column outside the row's null mask");
        const bool storedInRow = column.is_fixed && column.col_type != MDB_BOOL && column.row_col_num < rowColumns;
        if (storedInRow) fixedEnd = std::max(fixedEnd, 2 + column.fixed_offset + column.col_size);
    }
    if (table.num_var_cols > 0) {
        if (dataEnd < 4) fail("row without its variable columns");
        const int variableCount = getU16(page + start + dataEnd - 2);
        if (variableCount > rowColumns) fail("row with a bad variable column count");
        dataEnd -= 2 + 2 * (variableCount + 1);
        if (dataEnd < 2) fail("row without room for its offsets");
        std::vector<int> offsets;
        for (int i = 0; i <= variableCount; ++i) {
            const int offset = getU16(page + start + size - maskSize - 4 - 2 * i);
            if (offset < (offsets.empty() ? 2 : offsets.back()) || offset > dataEnd)
                fail("row with variable columns out of place");
            if (i < variableCount && offset < fixedEnd) fail("row with variable columns over its fixed ones");
            offsets.push_back(offset);
        }
        if (offsets.back() != dataEnd) fail("row with variable columns out of place");
        const unsigned char* mask = page + start + size - maskSize;
        for (unsigned i = 0; i < table.num_cols; ++i) {
            const MdbColumn& column = *definition.column(static_cast<int>(i));
            if (column.is_fixed || column.row_col_num >= rowColumns ||
                column.var_col_num >= static_cast<unsigned>(variableCount))
                continue;
            const bool isNull = !(mask[column.row_col_num / 8] & (1 << (column.row_col_num % 8)));
            const auto v = static_cast<std::size_t>(column.var_col_num);
            if (isNull && offsets[v + 1] != offsets[v]) fail("row with a NULL value that holds bytes");
        }
    }
    for (unsigned i = 0; i < table.num_cols; ++i) {
        const MdbColumn& column = *definition.column(static_cast<int>(i));
        const bool storedInRow = column.is_fixed && column.col_type != MDB_BOOL && column.row_col_num < rowColumns;
        if (storedInRow && (column.fixed_offset < 0 || column.col_size < 0 ||
                            2 + column.fixed_offset + column.col_size > dataEnd))
            fail("fixed column outside its row");
    }
}

JetTable::JetTable(JetDatabase& database, std::uint32_t definitionPage, const std::string& name)
    : database_(database), definitionPage_(definitionPage), name_(name), definition_(std::make_unique<Definition>()) {
    MdbCatalogEntry& entry = definition_->entry;
    entry.mdb = database.handle_->mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = definitionPage;
    std::strncpy(entry.object_name, name.c_str(), MDB_MAX_OBJ_NAME);
    definition_->table = mdb_read_table(&entry);
    if (!definition_->table) fail("table definition unreadable");
    requireUsableUsageMap(*definition_->table);
    if (!mdb_read_columns(definition_->table) || definition_->table->num_cols == 0) fail("table without columns");
    indexRows(definitionPage);
}

JetTable::~JetTable() = default;

// Row numbers are positions in the order a whole-table scan yields the rows: the table's data
// pages in usage-map order, on each page its live rows in row-table order. The pages of a table
// that is not too large are read first, side by side ones together. libmdb's own scan skips rows it cannot place, so a damaged
// page or row table would lose questions without a word: the rows found must be as many as the
// table definition records.
void JetTable::indexRows(std::uint32_t definitionPage) {
    MdbHandle* mdb = database_.handle_->mdb;
    MdbTableDef* table = definition_->table;
    std::vector<std::uint32_t> pages;
    gint32 previous = 0;
    while (const gint32 page = mdb_map_find_next(mdb, table->usage_map, table->map_sz, static_cast<guint32>(previous))) {
        if (page < 0) fail("usage map unreadable");
        if (page <= previous) fail("usage map out of order");  // so the walk always ends
        if (static_cast<std::uint32_t>(page) >= database_.pages_->count()) break;
        pages.push_back(static_cast<std::uint32_t>(page));
        previous = page;
    }
    if (pages.size() <= MostDataPagesReadTogether) database_.pages_->fetch(pages);
    for (const std::uint32_t page : pages) indexRowsOfPage(page, definitionPage);
    if (rows_.size() != table->num_rows)
        fail("table " + name_ + ": " + std::to_string(rows_.size()) + " rows found where its definition records " +
             std::to_string(table->num_rows));
}

// A live row is one not marked deleted whose place in the row table is inside the page, after
// the row table, and before the row stored above it.
void JetTable::indexRowsOfPage(std::uint32_t page, std::uint32_t definitionPage) {
    const QByteArray head = database_.pages_->page(page);
    if (static_cast<unsigned char>(head[0]) != DataPageType || le32(head, OwnerOffset) != definitionPage) return;
    const int rows = le16(head, RowCountOffset);
    if (rows > MostRowsPerPage) fail("data page with more rows than it can hold");
    const int rowTableEnd = RowOffsetsStart + RowOffsetSize * rows;
    int end = static_cast<int>(PageSize);
    for (int row = 0; row < rows; ++row) {
        const int entry = le16(head, RowOffsetsStart + RowOffsetSize * row);
        const int start = entry & RowOffsetMask;
        const bool live = !(entry & DeletedRowFlag) && row <= LastRowLibmdbFinds && start >= rowTableEnd && start < end;
        if (live) rows_.push_back({page, row});
        end = start;
    }
}

int JetTable::columnIndex(const std::string& name) const {
    const QString wanted = QString::fromStdString(name);
    for (unsigned i = 0; i < definition_->table->num_cols; ++i) {
        if (QString::fromUtf8(definition_->column(static_cast<int>(i))->name).compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<JetColumn> JetTable::columns() const {
    std::vector<JetColumn> all;
    for (unsigned i = 0; i < definition_->table->num_cols; ++i) {
        const MdbColumn& column = *definition_->column(static_cast<int>(i));
        // libmdb reads the definition's precision byte into col_scale and its scale byte into col_prec.
        all.push_back({column.name, static_cast<std::uint8_t>(column.col_type), column.col_size, column.col_scale,
                       column.col_prec});
    }
    return all;
}

bool JetTable::isLongValueColumn(int column) const { return isLongValue(typeOf(definition_->column(column)->col_type)); }

// The row's page and where each of its values lies in it; throws on a row that does not hold
// together.
JetTable::Row JetTable::crackRow(std::int32_t row) {
    if (row < 1 || row > rowCount()) fail("row number out of range");
    const RowLocation& place = rows_[static_cast<std::size_t>(row - 1)];
    MdbHandle* mdb = database_.handle_->mdb;
    MdbTableDef* table = definition_->table;
    Row cracked{place.page == currentPageNumber_ && !currentPage_.isEmpty() ? currentPage_
                                                                             : database_.pages_->page(place.page),
                {}};
    std::memcpy(mdb->pg_buf, cracked.page.constData(), PageSize);
    mdb->cur_pg = 0;  // pg_buf no longer holds the page libmdb last read itself
    int start = 0;
    size_t size = 0;
    if (mdb_find_row(mdb, place.index, &start, &size) != 0) fail("row outside its page");
    requireWellFormedRow(*definition_, mdb->pg_buf, start & RowOffsetMask, static_cast<int>(size));
    std::vector<MdbField> fields(table->num_cols);
    if (mdb_crack_row(table, start & RowOffsetMask, size, fields.data()) <= 0) fail("row unreadable");
    for (const MdbField& field : fields) {
        const auto at = static_cast<const unsigned char*>(field.value) - mdb->pg_buf;
        const bool inPage = field.value && at >= 0 && field.siz >= 0 && at + field.siz <= qsizetype{PageSize};
        if (!field.is_null && !inPage) fail("value outside its page");
        cracked.fields.push_back({field.is_null != 0, inPage ? static_cast<int>(at) : 0, inPage ? field.siz : 0});
    }
    return cracked;
}

// The first pages of the row's long values are read together: the answers of a question share
// a page as a rule, and the question's own value starts beside them.
void JetTable::fetchLongValuePages(const Row& row) {
    std::vector<std::uint32_t> pages;
    for (std::size_t column = 0; column < row.fields.size(); ++column) {
        const FieldPlace& field = row.fields[column];
        if (field.isNull || field.size < LongValueHeaderSize || !isLongValueColumn(static_cast<int>(column))) continue;
        const QByteArray header = row.page.mid(field.start, LongValueHeaderSize);
        if (!(le32(header, 0) & LongValueInline)) pages.push_back(pageOf(le32(header, LongValuePointerOffset)));
    }
    database_.pages_->fetch(pages);
}

void JetTable::moveTo(std::int32_t row) {
    currentRow_ = 0;
    Row cracked = crackRow(row);
    fetchLongValuePages(cracked);
    currentPageNumber_ = rows_[static_cast<std::size_t>(row - 1)].page;
    currentPage_ = std::move(cracked.page);
    fields_ = std::move(cracked.fields);
    currentRow_ = row;
}

void JetTable::readAhead(std::int32_t row, const std::vector<int>& columns) {
    const Row cracked = crackRow(row);
    std::vector<QByteArray> values;
    for (const int column : columns) {
        if (column < 0 || column >= static_cast<int>(cracked.fields.size()) || !isLongValueColumn(column)) continue;
        const FieldPlace& field = cracked.fields[static_cast<std::size_t>(column)];
        if (!field.isNull) values.push_back(cracked.page.mid(field.start, field.size));
    }
    database_.readAhead(std::move(values));
}

JetCell JetTable::cell(int column) {
    if (column < 0 || column >= static_cast<int>(fields_.size())) throw TestFileError("no such column");
    JetCell cell;
    cell.type = typeOf(definition_->column(column)->col_type);
    const FieldPlace& field = fields_[static_cast<std::size_t>(column)];
    if (cell.type == JetType::Boolean) {  // a Yes/No value lives in the row's null mask
        cell.isNull = false;
        cell.bytes = QByteArray(1, field.isNull ? '\0' : '\1');
        return cell;
    }
    cell.isNull = field.isNull;
    if (cell.isNull) return cell;
    cell.bytes = currentPage_.mid(field.start, field.size);
    if (isLongValue(cell.type)) {
        std::vector<std::uint32_t> rows;
        cell.bytes = database_.readLongValue(cell.bytes, &rows);
        database_.claimLongValueRows(rows, {definitionPage_, currentRow_, column});
    }
    return cell;
}
