// The pages a usage map marks as the table's, in map order (docs/jet-format.md
// "Usage maps"): either a bitmap inline in the map row (kind 0) or a list of
// bitmap pages (kind 1).
#pragma once

#include <cstdint>
#include <vector>

#include "jet/error.h"
#include "jet/read/page_source.h"

namespace ormis::jet {

// pointer: page << 8 | row of the map row; fromPage/fromOffset: where it was read.
Result<std::vector<std::uint32_t>> readUsageMap(const PageSource& pages, std::uint32_t pointer, std::uint32_t fromPage,
                                                std::uint32_t fromOffset);

}  // namespace ormis::jet
