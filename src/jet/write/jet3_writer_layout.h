// Where the Jet 3 writer puts things: the offsets the reader shares (from
// jet3Format) and those only a writer needs, and the fixed page plan of the
// files it writes. All integers are little-endian.
//
// A written file:
//
//   PAGE   TYPE                 CONTENT
//     0    header               version 0 (Jet 3), code page, sort order; 126 bytes RC4-masked
//     1    data, owner 1        the database-wide page map (one row; readers ignore it)
//     2    TDEF 'S'             MSysObjects, 17 columns as in Access 97 files
//     3    data, owner 0        usage and free-space maps of MSysObjects and of the user table
//     4    data, owner 2        the three catalog rows (container, MSysObjects, the user table)
//     5    TDEF 'N'             the user table
//     6..  data, owner 5        the user table's rows, with 'LVAL' pages of long memos in between
//     ...  usage bitmap (0x05)  only for tables spread over more than 1024 pages
//
// Data page:
//   OFFSET  SIZE  DESCRIPTION
//      0      1   0x01
//      1      1   0x01
//      2      2   free space: lowest row offset - (10 + 2 * row count)
//      4      4   page number of the owning TDEF, or "LVAL" on a long-value page
//      8      2   row count (at most 255)
//     10    2*n   start offset of each row; row 0 ends at the page end, row i where row i-1 starts
//
// TDEF page header:
//   OFFSET  SIZE  DESCRIPTION
//      0      4   02 01 'V' 'C'
//      4      4   next TDEF page (0: the definition fits one page)
//      8      4   offset of the end of the definition
//     12      4   row count
//     20      1   table type: 'N' user, 'S' system
//     21      2   max column count     23  2  variable column count     25  2  column count
//     27      4   index count          31  4  real index count
//     35      4   usage map (page << 8 | row)    39  4  free-space map (page << 8 | row)
//     43   18*n   column descriptors, then the names (1-byte length + bytes), then FF FF
//
// Column descriptor:
//   OFFSET  SIZE  DESCRIPTION
//      0      1   type byte (ColumnType)
//      1      2   column number = null-mask bit
//      3      2   index among the variable columns (fixed columns: variable columns before them)
//      5      2   column number again
//      7      2   1, as in every column of Access 97 files
//      9      2   sort order
//     11      2   code page
//     13      1   flags: 0x01 fixed length, 0x02 nullable
//     14      2   offset in the fixed area of a row
//     16      2   length: Text maximum bytes, size of a number, 0 for Memo
#pragma once

#include <cstddef>
#include <cstdint>

#include "jet/format.h"

namespace ormis::jet::jet3 {

inline constexpr std::size_t kPageSize = jet3Format.pageSize;

// Rows are at most this long, as in Access' own Jet 3 files; long memo pieces too.
inline constexpr std::size_t kMaxRowLength = 2012;
inline constexpr std::size_t kMaxRowsPerPage = 255;
inline constexpr std::size_t kMaxNameLength = 64;
inline constexpr std::size_t kMaxTextLength = 255;

// Page plan.
inline constexpr std::uint32_t kGlobalMapPage = 1;
inline constexpr std::uint32_t kCatalogTdefPage = 2;
inline constexpr std::uint32_t kMapsPage = 3;
inline constexpr std::uint32_t kCatalogDataPage = 4;
inline constexpr std::uint32_t kUserTdefPage = 5;
inline constexpr std::uint32_t kFirstFreePage = 6;

// Page-row pointers hold the page in 24 bits.
inline constexpr std::uint32_t kMaxPages = 1u << 24;

inline constexpr std::uint32_t pageRow(std::uint32_t page, std::uint32_t row) { return (page << 8) | row; }

namespace header {
inline constexpr std::size_t kMagic = 0x00;                               // 00 01 00 00
inline constexpr std::size_t kFormatId = 0x04;                            // "Standard Jet DB\0"
inline constexpr std::size_t kVersion = jet3Format.header.versionOffset;  // 0 = Jet 3
inline constexpr std::size_t kMaskStart = jet3Format.header.maskedStart;
inline constexpr std::size_t kMaskLength = jet3Format.header.maskedLength;
inline constexpr std::size_t kSortOrder = 0x3A;
inline constexpr std::size_t kCodePage = jet3Format.header.codePageOffset;
inline constexpr std::size_t kDatabaseKey = jet3Format.header.databaseKeyOffset;  // 0 = not encrypted
}  // namespace header

namespace dataPage {
inline constexpr std::uint8_t kType = kDataPageType;
inline constexpr std::size_t kFreeSpace = 2;
inline constexpr std::size_t kOwner = jet3Format.dataPage.ownerOffset;
inline constexpr std::size_t kRowCount = jet3Format.dataPage.rowCountOffset;
inline constexpr std::size_t kRowOffsets = jet3Format.dataPage.rowOffsetsStart;
}  // namespace dataPage

namespace tdef {
inline constexpr std::uint8_t kType = kTableDefinitionPageType;
inline constexpr std::size_t kNextPage = jet3Format.tableDefinition.nextPageOffset;
inline constexpr std::size_t kLength = 8;
inline constexpr std::size_t kRowCount = jet3Format.tableDefinition.rowCountOffset;
inline constexpr std::size_t kTableType = 20;
inline constexpr std::size_t kMaxColumns = 21;
inline constexpr std::size_t kVarColumns = jet3Format.tableDefinition.varColumnCountOffset;
inline constexpr std::size_t kColumns = jet3Format.tableDefinition.columnCountOffset;
inline constexpr std::size_t kIndexes = jet3Format.tableDefinition.indexCountOffset;
inline constexpr std::size_t kRealIndexes = jet3Format.tableDefinition.realIndexCountOffset;
inline constexpr std::size_t kUsageMap = jet3Format.tableDefinition.usageMapOffset;
inline constexpr std::size_t kFreeMap = 39;
inline constexpr std::size_t kColumnDescriptors = jet3Format.tableDefinition.realIndexStart;  // no indexes
inline constexpr std::size_t kDescriptorSize = jet3Format.tableDefinition.column.entrySize;
inline constexpr std::uint8_t kUserTable = 'N';
inline constexpr std::uint8_t kSystemTable = 'S';
}  // namespace tdef

namespace column {
inline constexpr std::size_t kType = jet3Format.tableDefinition.column.typeOffset;
inline constexpr std::size_t kNumber = jet3Format.tableDefinition.column.numberOffset;
inline constexpr std::size_t kVarIndex = jet3Format.tableDefinition.column.varIndexOffset;
inline constexpr std::size_t kNumberAgain = 5;
inline constexpr std::size_t kUnknownOne = 7;
inline constexpr std::size_t kSortOrder = 9;
inline constexpr std::size_t kCodePage = 11;
inline constexpr std::size_t kFlags = jet3Format.tableDefinition.column.flagsOffset;
inline constexpr std::size_t kFixedOffset = jet3Format.tableDefinition.column.fixedOffsetOffset;
inline constexpr std::size_t kLength = jet3Format.tableDefinition.column.lengthOffset;
inline constexpr std::uint8_t kFixedLength = 0x01;
inline constexpr std::uint8_t kNullable = 0x02;
}  // namespace column

// Usage maps: type 0 is a start page and a bitmap of 1024 pages; type 1 lists
// bitmap pages (type 0x05) that each cover (2048 - 4) * 8 pages from
// index * that many.
namespace usageMap {
inline constexpr std::size_t kType0Length = 1 + 4 + 128;
inline constexpr std::size_t kType0Pages = 128 * 8;
inline constexpr std::uint8_t kBitmapPageType = jet3Format.usageBitmapPage.pageType;
inline constexpr std::size_t kBitmapPageHeader = jet3Format.usageBitmapPage.bitmapStart;
inline constexpr std::size_t kPagesPerBitmapPage = (kPageSize - kBitmapPageHeader) * 8;
}  // namespace usageMap

// Memo field in a row: 3 bytes length, 1 byte kind, 4 bytes page-row pointer,
// 4 bytes unused; an inline memo's bytes follow the 12.
namespace memo {
inline constexpr std::size_t kHeaderLength = 12;
inline constexpr std::uint8_t kInline = 0x80;
inline constexpr std::uint8_t kOnePage = 0x40;  // one LVAL row holds the bytes
inline constexpr std::uint8_t kChain = 0x00;    // LVAL rows of [next pointer][bytes]
inline constexpr std::size_t kMaxLength = 0xFFFFFF;
}  // namespace memo

inline constexpr std::uint16_t kSortGeneral = 0x0409;
inline constexpr std::uint16_t kSortCyrillic = 0x0419;

}  // namespace ormis::jet::jet3
