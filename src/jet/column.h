// One column of a table as its definition describes it.
#pragma once

#include <cstdint>
#include <string>

#include "jet/types.h"

namespace ormis::jet {

struct Column {
    std::string name;                // UTF-8
    ColumnType type;                 // may hold a type byte this engine does not decode
    std::uint16_t number;            // column number; its bit in a row's null mask
    std::uint16_t length;            // Text: maximum bytes; numbers: their size; Memo/OLE: 0
    std::uint8_t precision = 0;      // Numeric only
    std::uint8_t scale = 0;          // Numeric only
    bool fixedLength = false;        // stored in a row's fixed area (else among the variable columns)
    std::uint16_t varIndex = 0;      // place in a row's variable-offset table
    std::uint16_t fixedOffset = 0;   // place in a row's fixed area
    std::uint16_t fixedOrdinal = 0;  // how many fixed columns come before it
};

}  // namespace ormis::jet
