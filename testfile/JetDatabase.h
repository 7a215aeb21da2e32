#pragma once
// A Jet 4 database read through libmdb. libmdb walks the table structures; we check the file
// before handing it over and read long values (memo, OLE) ourselves, so that every walk over a
// malformed file is bounded by the file's size. All pages, libmdb's included, come from one
// JetPages: the file is opened once and each page read at most once.
#include "JetPages.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

enum class JetType { Boolean, Byte, Integer, Long, Float, Double, Text, Memo, Binary, Ole, Other };

// One value of the current row: its stored bytes, long values already gathered from their pages.
struct JetCell {
    JetType type = JetType::Other;
    bool isNull = true;
    QByteArray bytes;
};

// A column as the table's definition declares it: the file's own type code, declared size, and
// for numbers their precision and scale.
struct JetColumn {
    std::string name;
    std::uint8_t storedType = 0;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

class JetTable;

class JetDatabase {
public:
    explicit JetDatabase(const QString& path);  // throws TestFileError
    ~JetDatabase();
    JetDatabase(const JetDatabase&) = delete;
    JetDatabase& operator=(const JetDatabase&) = delete;

    // A user table by name (case-insensitive), read whole; throws TestFileError when missing.
    std::unique_ptr<JetTable> openTable(const std::string& name);

    // Reads the pages of these long values (their stored headers) on a thread of its own, while
    // the caller goes on; a later read finds them held. One read-ahead at a time: a new one
    // waits for the last.
    void readAhead(std::vector<QByteArray> longValues);

private:
    friend class JetTable;
    struct Handle;
    struct UserTable {
        QString name;
        std::uint32_t definitionPage;
    };
    // Which value an LVAL row was read for: one row holds the data of one value only.
    struct Owner {
        std::uint32_t table;
        std::int32_t row;
        int column;
        bool operator==(const Owner&) const = default;
    };
    void readUserTables();
    bool isTableDefinition(std::uint32_t page);
    // The value's data, its lengths checked against the row, the pages and the rows it lies in;
    // the LVAL rows it was read from are added to rows when given.
    QByteArray readLongValue(const QByteArray& header, std::vector<std::uint32_t>* rows);
    QByteArray longValueRow(std::uint32_t pointer);
    void claimLongValueRows(const std::vector<std::uint32_t>& rows, const Owner& owner);
    void waitForReadAhead();

    std::unique_ptr<JetPages> pages_;
    std::unique_ptr<Handle> handle_;
    std::vector<UserTable> userTables_;
    bool userTablesRead_ = false;
    std::unordered_map<std::uint32_t, Owner> longValueOwners_;
    std::thread readAhead_;
};

class JetTable {
public:
    ~JetTable();
    JetTable(const JetTable&) = delete;
    JetTable& operator=(const JetTable&) = delete;

    std::int32_t rowCount() const { return static_cast<std::int32_t>(rows_.size()); }
    int columnIndex(const std::string& name) const;  // -1 when there is no such column
    std::vector<JetColumn> columns() const;            // in the order of the cells
    void moveTo(std::int32_t row);                    // 1-based; throws outside 1..rowCount
    bool hasCurrentRow() const { return currentRow_ > 0; }
    JetCell cell(int column);                          // of the current row

    // Starts reading the long values of these columns of the row ahead (JetDatabase::readAhead);
    // the current row stays as it is.
    void readAhead(std::int32_t row, const std::vector<int>& columns);

private:
    friend class JetDatabase;
    struct Definition;
    struct RowLocation {
        std::uint32_t page;
        int index;
    };
    struct FieldPlace {
        bool isNull;
        int start;
        int size;
    };
    struct Row {
        QByteArray page;
        std::vector<FieldPlace> fields;
    };
    JetTable(JetDatabase& database, std::uint32_t definitionPage, const std::string& name);
    void indexRows(std::uint32_t definitionPage);
    void indexRowsOfPage(std::uint32_t page, std::uint32_t definitionPage);
    static void requireWellFormedRow(const Definition& definition, const unsigned char* page, int start, int size);
    Row crackRow(std::int32_t row);
    void fetchLongValuePages(const Row& row);
    bool isLongValueColumn(int column) const;

    JetDatabase& database_;
    std::uint32_t definitionPage_;
    std::string name_;
    std::unique_ptr<Definition> definition_;
    std::vector<RowLocation> rows_;
    std::int32_t currentRow_ = 0;
    QByteArray currentPage_;
    std::uint32_t currentPageNumber_ = 0;
    std::vector<FieldPlace> fields_;
};
