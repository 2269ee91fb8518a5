// The row format of Jet 3 as the writer lays it out:
//
//   [column count:1] [fixed area] [variable data] [eod:1] [offsets, last first:1 each]
//   [jump table] [variable column count:1] [null mask]
//
// Offsets are stored as their low byte; in a row of 256 bytes or more the
// jump table says, for each 256-byte boundary k, which offset is the first at
// or past it. A reader counts (length - 1) / 256 entries and ignores the one
// at the lowest address when eod / 256 is less than that count, so such a row
// carries one extra 0xFF entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jet/types.h"

namespace ormis::jet::jet3 {

// A column as it sits in the table definition and in rows.
struct ColumnLayout {
    ColumnType type;
    std::string name;            // in the file's code page
    bool fixed = false;          // in the fixed area (or, for Boolean, only in the null mask)
    std::uint16_t number = 0;    // null-mask bit
    std::uint16_t varIndex = 0;  // variable columns: slot in the offset table; fixed: variable columns before it
    std::uint16_t fixedOffset = 0;
    std::uint16_t length = 0;  // descriptor length field
};

struct RowShape {
    std::vector<ColumnLayout> columns;
    std::uint16_t fixedLength = 0;
    std::uint16_t varCount = 0;
};

// Numbers the columns in order, gives fixed columns their place in the fixed
// area and variable ones their slot. `length` must already hold Text/Binary
// maximum lengths; the sizes of fixed types are filled in here.
RowShape layOutColumns(std::vector<ColumnLayout> columns);

// Size in the fixed area; 0 for Boolean and for variable columns.
std::uint16_t fixedSize(ColumnType type);
bool isFixed(ColumnType type);

// The parts of one row before packing: the null mask (bit set = not NULL, or
// for Boolean = true), the fixed area and the bytes of each variable column
// in slot order.
struct RowCells {
    std::vector<std::uint8_t> nullMask;
    std::vector<std::uint8_t> fixed;
    std::vector<std::string> var;
};

RowCells emptyCells(const RowShape& shape);

// The row's bytes, or nullopt when no jump table fits the variable data.
std::optional<std::string> packRow(const RowShape& shape, const RowCells& cells);

}  // namespace ormis::jet::jet3
