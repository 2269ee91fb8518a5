// Puts a finished file in place in one step: the bytes go to a temporary file
// in the target's folder, which is then renamed over the target. A failure
// removes the temporary file and leaves any earlier target untouched.
#pragma once

#include <filesystem>
#include <vector>

#include "jet/error.h"
#include "jet/write/jet3_writer_pages.h"

namespace ormis::jet::jet3 {

Result<void> replaceFileWith(const std::filesystem::path& target, const std::vector<Page>& pages);

}  // namespace ormis::jet::jet3
