// Turns caller values into the parts of a Jet 3 row, checking each against
// its column: type, length, and whether the code page can hold the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jet/error.h"
#include "jet/types.h"
#include "jet/write/jet3_writer_row.h"

namespace ormis::jet::jet3 {

struct EncodedRow {
    RowCells cells;
    // Variable slots whose bytes are memo text still to be given its memo
    // header (inline, or a pointer to long-value pages).
    std::vector<std::size_t> memoSlots;
};

// `record` names the record in error texts ("Запись 3").
Result<EncodedRow> encodeRow(const RowShape& shape, const std::vector<std::string>& utf8Names,
                             const std::vector<Value>& values, int codePage, const std::string& record);

// Text in the code page, or InvalidArgument naming the first character it lacks
// (a NUL counts as lacking: mdbtools ends the text there, other readers keep it).
// `where` opens the error text ("Запись 3, столбец «beta»").
Result<std::string> encodeText(std::string_view utf8, int codePage, const std::string& where,
                               const std::string& subject);

}  // namespace ormis::jet::jet3
