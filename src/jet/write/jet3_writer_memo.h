// Memo values: kept in the row when the row still fits, otherwise moved to
// long-value ('LVAL') pages, largest first, until it does. The memo header in
// the row and the LVAL rows are laid out as docs/jet-format.md "Long values"
// describes (inline, one LVAL row, or a chain ending in a zero pointer).
#pragma once

#include <string>

#include "jet/error.h"
#include "jet/write/jet3_writer_cells.h"
#include "jet/write/jet3_writer_pages.h"

namespace ormis::jet::jet3 {

// The finished row. Long memos are stored through `longValues`. Fails with
// InvalidArgument (text naming `record`) when even without its memos the row
// is longer than a page allows.
Result<std::string> packRowWithMemos(const RowShape& shape, EncodedRow row, DataPageWriter& longValues,
                                     const std::string& record);

}  // namespace ormis::jet::jet3
