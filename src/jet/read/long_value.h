// The bytes of a Memo or OLE value: inline in the row, or on one or more
// long-value (LVAL) pages (docs/jet-format.md "Long values").
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "jet/error.h"
#include "jet/read/value_decoders.h"

namespace ormis::jet {

// field: the column's bytes in the row (a 12-byte header, then inline data).
Result<std::vector<std::uint8_t>> readLongValue(std::span<const std::uint8_t> field, const DecodeContext& context);

}  // namespace ormis::jet
