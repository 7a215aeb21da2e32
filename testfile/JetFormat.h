#pragma once
// The Jet 4 (Access 2000) file layout as both our reader and our writer see it: page size,
// page kinds, the offsets of data pages, table definitions and the header page, and the layout
// of long values (memo, OLE). Offsets count bytes from the start of their page or entry.
#include <cstdint>

namespace JetFormat {

inline constexpr std::uint32_t PageSize = 4096;

// Page kinds: the first byte of every page.
inline constexpr std::uint8_t DataPageType = 0x01;
inline constexpr std::uint8_t TableDefinitionPageType = 0x02;

// Fixed pages of every file.
inline constexpr std::uint32_t HeaderPage = 0;
inline constexpr std::uint32_t UsageMapPage = 1;
inline constexpr std::uint32_t CatalogPage = 2;

// Header page: the magic, the version byte (1 for Jet 4), and an RC4-masked area holding the
// code page and the sort order.
inline constexpr char Magic[] = {'\x00', '\x01', '\x00', '\x00', 'S', 't', 'a', 'n', 'd', 'a',
                                 'r',    'd',    ' ',    'J',    'e', 't', ' ', 'D', 'B', '\x00'};
inline constexpr int VersionOffset = 0x14;
inline constexpr std::uint8_t Jet4Version = 0x01;
inline constexpr int MaskedAreaOffset = 0x18;
inline constexpr int MaskedAreaSize = 128;
inline constexpr std::uint8_t HeaderMaskKey[] = {0xC7, 0xDA, 0x39, 0x6B};
inline constexpr int CodePageOffset = 0x3C;
inline constexpr int SortOrderOffset = 0x6E;
inline constexpr std::uint16_t GeneralSortOrder = 0x0409;

// Data pages: kind, a constant, free space, the owning table's definition page (or "LVAL" for
// long values), four unknown bytes, the row count, then one 16-bit offset per row. Rows are
// stored from the end of the page backwards, so a row ends where the row before it starts.
inline constexpr int FreeSpaceOffset = 2;
inline constexpr int OwnerOffset = 4;
inline constexpr int RowCountOffset = 12;
inline constexpr int RowOffsetsStart = 14;
inline constexpr int RowOffsetSize = 2;
inline constexpr std::uint16_t RowOffsetMask = 0x1FFF;
inline constexpr std::uint16_t DeletedRowFlag = 0x4000;
inline constexpr char LongValueOwner[] = {'L', 'V', 'A', 'L'};
// A row pointer: page number << 8 | row number; one byte for the row number.
inline constexpr int MostRowsPerPointer = 256;
inline constexpr int MostRowBytes = static_cast<int>(PageSize) - RowOffsetsStart - RowOffsetSize;

// Table definition pages. A definition longer than its page goes on in pages linked through
// NextDefinitionOffset; the continuation starts at DefinitionContinuationStart.
inline constexpr int NextDefinitionOffset = 4;
inline constexpr int DefinitionLengthOffset = 0x08;
inline constexpr int DefinitionContinuationStart = 8;
inline constexpr int TableRowCountOffset = 0x10;
inline constexpr int TableKindOffset = 0x28;
inline constexpr std::uint8_t SystemTableKind = 0x53;
inline constexpr std::uint8_t UserTableKind = 0x4E;
inline constexpr int ColumnCountOffset = 0x29;
inline constexpr int VariableColumnCountOffset = 0x2B;
inline constexpr int ColumnCountAgainOffset = 0x2D;
inline constexpr int UsedPagesMapOffset = 0x37;
inline constexpr int FreePagesMapOffset = 0x3B;
inline constexpr int ColumnsStart = 0x3F;

// One column entry of a definition.
inline constexpr int ColumnEntrySize = 25;
inline constexpr int ColumnTypeOffset = 0;
inline constexpr int ColumnNumberOffset = 5;
inline constexpr int ColumnVariableIndexOffset = 7;
inline constexpr int ColumnRowNumberOffset = 9;
inline constexpr int ColumnSortOrderOffset = 11;  // text and memo
inline constexpr int ColumnPrecisionOffset = 11;  // numeric
inline constexpr int ColumnScaleOffset = 12;      // numeric
inline constexpr int ColumnFlagsOffset = 15;
inline constexpr std::uint8_t FixedColumnFlags = 0x03;
inline constexpr std::uint8_t VariableColumnFlags = 0x02;
inline constexpr int ColumnFixedOffsetOffset = 21;
inline constexpr int ColumnLengthOffset = 23;

// Long values: a 12-byte header in the row (flags and length, then a row pointer), the data
// either after the header in the row, in one LVAL row, or in a chain of LVAL rows whose first
// four bytes point to the next.
inline constexpr int LongValueHeaderSize = 12;
inline constexpr int LongValuePointerOffset = 4;
inline constexpr std::uint32_t LongValueInline = 0x80000000u;
inline constexpr std::uint32_t LongValueSinglePage = 0x40000000u;
inline constexpr std::uint32_t LongValueLengthMask = 0x3FFFFFFFu;
inline constexpr int ChainLinkSize = 4;

// The catalogue (MSysObjects): object kinds, and the definition page in the low bits of an Id.
inline constexpr std::int32_t CatalogTableType = 1;
inline constexpr std::uint32_t CatalogIdPageMask = 0x00FFFFFFu;

}  // namespace JetFormat
