// Each column type the engine knows, as one row: its title, where its values
// sit in a row and their size, the decoder the reader takes them with, the
// value they are, and whether the Jet 3 writer writes them. The reader and the
// writer ask this table and keep no list of types of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "jet/column.h"
#include "jet/error.h"
#include "jet/types.h"

namespace ormis::jet {

struct DecodeContext;
using ValueDecoder = Result<Value> (*)(const Column&, std::span<const std::uint8_t>, const DecodeContext&);

// Where a column's values sit in a row (docs/jet-format.md "Rows").
enum class CellPlace : std::uint8_t {
    NullMask,   // the value is the column's null-mask bit; no bytes
    Fixed,      // in the fixed area, the type's size
    Variable,   // among the variable columns, at most the column's length
    LongValue,  // among the variable columns, as a long-value header (docs "Long values")
};

struct ColumnTypeRow {
    const char* title;  // as Access names the type in Russian, for messages: "текстовый", "MEMO"
    CellPlace place;
    std::uint8_t fixedSize;  // bytes in the fixed area; 0 unless place is Fixed
    ValueDecoder decoder;    // nullptr for NullMask, whose value is its bit
    std::size_t valueIndex;  // the index of the Value alternative its values are
    bool writtenByJet3;      // the Jet 3 writer makes columns of the type
};

// The row of a type byte; nullptr for one the engine does not know.
const ColumnTypeRow* columnTypeRow(ColumnType type);

// The bytes a fixed-length column of the type takes in the fixed area: the
// type's size, 0 for a null-mask type, and declaredLength for the variable
// types (a fixed-length Text) and for type bytes without a row.
std::uint16_t fixedSizeOf(ColumnType type, std::uint16_t declaredLength);

}  // namespace ormis::jet
