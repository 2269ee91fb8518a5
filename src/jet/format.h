// Where things are in a Jet file, per version. The reader reads offsets from
// these tables and never tests a version number; where the versions behave
// differently it tests a property of the format. docs/jet-format.md explains
// each structure; all integers are little-endian.
//
// Page 0, database header (docs/jet-format.md "Header"):
//   OFFSET  SIZE  DESCRIPTION
//      0      1   0x00
//      4     16   "Standard Jet DB\0" (ACE: "Standard ACE DB\0")
//   0x14      1   version: 0 Jet 3, 1 Jet 4, 2.. ACE
//   0x18  126/128 region masked by RC4 with the fixed key C7 DA 39 6B; inside it:
//   0x3C      2     default code page (Jet 3 text; unreliable)
//   0x3E      4     database key; 0 = pages are not encrypted
//
// Data page (docs "Data pages"):          Jet 3   Jet 4
//   page type 0x01, 0x01                    0       0
//   owner TDEF page, or "LVAL"              4       4
//   row count                               8      12
//   row offsets, 2 bytes each              10      14
//
// TDEF page (docs "Table definition"):    Jet 3   Jet 4
//   page type 0x02, 0x01                    0       0
//   next TDEF page                          4       4
//   row count                              12      16
//   variable column count                  23      43
//   column count                           25      45
//   logical index count                    27      47
//   real index count                       31      51
//   usage map (page << 8 | row)            35      55
//   real index entries                     43      63   (8 / 12 bytes each)
//   then column descriptors (18 / 25 bytes), column names, ...
//
// Column descriptor (docs "Column descriptor"):  Jet 3   Jet 4
//   type                                           0       0
//   column number (null-mask bit)                  1       5
//   index among the variable columns               3       7
//   precision, scale (Numeric)                     -     11, 12
//   flags (0x01 fixed length)                     13      15
//   offset in the fixed area                      14      21
//   length                                        16      23
#pragma once

#include <cstddef>
#include <cstdint>

namespace ormis::jet {

enum class TextEncoding : std::uint8_t {
    SingleByte,  // Jet 3: a Windows code page the file does not reliably name
    Ucs2,        // Jet 4 and later: UTF-16LE, optionally in the compressed form
};

struct JetFormat {
    std::uint32_t pageSize;
    TextEncoding textEncoding;

    struct Header {
        std::uint32_t versionOffset;      // 0x14
        std::uint32_t maskedStart;        // first byte of the RC4-masked region
        std::uint32_t maskedLength;       // its length
        std::uint32_t codePageOffset;     // u16
        std::uint32_t databaseKeyOffset;  // u32
    } header;

    struct DataPage {
        std::uint32_t ownerOffset;      // u32 TDEF page, or "LVAL"
        std::uint32_t rowCountOffset;   // u16
        std::uint32_t rowOffsetsStart;  // u16 per row
    } dataPage;

    // Row layout (docs "Rows"): sizes of the counts and offsets at either end.
    struct Row {
        std::uint32_t columnCountSize;  // row's column count, first in the row
        std::uint32_t varCountSize;     // variable column count, before the null mask
        std::uint32_t varOffsetSize;    // each variable column offset (and the end offset)
        bool jumpTable;                 // one-byte offsets plus a table of 256-byte jumps
    } row;

    struct TableDefinition {
        std::uint32_t nextPageOffset;        // u32
        std::uint32_t continuationStart;     // where a continuation page's data begins
        std::uint32_t rowCountOffset;        // u32
        std::uint32_t varColumnCountOffset;  // u16
        std::uint32_t columnCountOffset;     // u16
        std::uint32_t indexCountOffset;      // u32, logical indexes
        std::uint32_t realIndexCountOffset;  // u32
        std::uint32_t usageMapOffset;        // u32 page-row pointer
        std::uint32_t realIndexStart;        // first real index entry
        std::uint32_t realIndexEntrySize;
        std::uint32_t nameLengthSize;  // 1 (Jet 3) or 2 (Jet 4) bytes before each name

        struct Column {
            std::uint32_t entrySize;
            std::uint32_t typeOffset;         // u8
            std::uint32_t numberOffset;       // u16
            std::uint32_t varIndexOffset;     // u16
            std::int32_t precisionOffset;     // u8, -1 when the version has no Numeric
            std::int32_t scaleOffset;         // u8, -1 likewise
            std::uint32_t flagsOffset;        // u8
            std::uint32_t fixedOffsetOffset;  // u16
            std::uint32_t lengthOffset;       // u16
        } column;
    } tableDefinition;

    // A usage map of the second kind points at pages of this type.
    struct UsageBitmapPage {
        std::uint8_t pageType;      // 0x05
        std::uint32_t bitmapStart;  // 4
    } usageBitmapPage;
};

inline constexpr std::uint8_t kHeaderPageType = 0x00;
inline constexpr std::uint8_t kDataPageType = 0x01;
inline constexpr std::uint8_t kTableDefinitionPageType = 0x02;

// Row offset flags in a data page's offset table (docs "Data pages").
inline constexpr std::uint16_t kRowOffsetMask = 0x1FFF;
inline constexpr std::uint16_t kRowDeletedFlag = 0x8000;
inline constexpr std::uint16_t kRowOverflowFlag = 0x4000;

// RC4 key of the masked header region.
inline constexpr std::uint8_t kHeaderMaskKey[4] = {0xC7, 0xDA, 0x39, 0x6B};

inline constexpr JetFormat jet3Format{
    .pageSize = 2048,
    .textEncoding = TextEncoding::SingleByte,
    .header = {.versionOffset = 0x14,
               .maskedStart = 0x18,
               .maskedLength = 126,
               .codePageOffset = 0x3C,
               .databaseKeyOffset = 0x3E},
    .dataPage = {.ownerOffset = 4, .rowCountOffset = 8, .rowOffsetsStart = 10},
    .row = {.columnCountSize = 1, .varCountSize = 1, .varOffsetSize = 1, .jumpTable = true},
    .tableDefinition = {.nextPageOffset = 4,
                        .continuationStart = 8,
                        .rowCountOffset = 12,
                        .varColumnCountOffset = 23,
                        .columnCountOffset = 25,
                        .indexCountOffset = 27,
                        .realIndexCountOffset = 31,
                        .usageMapOffset = 35,
                        .realIndexStart = 43,
                        .realIndexEntrySize = 8,
                        .nameLengthSize = 1,
                        .column = {.entrySize = 18,
                                   .typeOffset = 0,
                                   .numberOffset = 1,
                                   .varIndexOffset = 3,
                                   .precisionOffset = -1,
                                   .scaleOffset = -1,
                                   .flagsOffset = 13,
                                   .fixedOffsetOffset = 14,
                                   .lengthOffset = 16}},
    .usageBitmapPage = {.pageType = 0x05, .bitmapStart = 4},
};

inline constexpr JetFormat jet4Format{
    .pageSize = 4096,
    .textEncoding = TextEncoding::Ucs2,
    .header = {.versionOffset = 0x14,
               .maskedStart = 0x18,
               .maskedLength = 128,
               .codePageOffset = 0x3C,
               .databaseKeyOffset = 0x3E},
    .dataPage = {.ownerOffset = 4, .rowCountOffset = 12, .rowOffsetsStart = 14},
    .row = {.columnCountSize = 2, .varCountSize = 2, .varOffsetSize = 2, .jumpTable = false},
    .tableDefinition = {.nextPageOffset = 4,
                        .continuationStart = 8,
                        .rowCountOffset = 16,
                        .varColumnCountOffset = 43,
                        .columnCountOffset = 45,
                        .indexCountOffset = 47,
                        .realIndexCountOffset = 51,
                        .usageMapOffset = 55,
                        .realIndexStart = 63,
                        .realIndexEntrySize = 12,
                        .nameLengthSize = 2,
                        .column = {.entrySize = 25,
                                   .typeOffset = 0,
                                   .numberOffset = 5,
                                   .varIndexOffset = 7,
                                   .precisionOffset = 11,
                                   .scaleOffset = 12,
                                   .flagsOffset = 15,
                                   .fixedOffsetOffset = 21,
                                   .lengthOffset = 23}},
    .usageBitmapPage = {.pageType = 0x05, .bitmapStart = 4},
};

}  // namespace ormis::jet
