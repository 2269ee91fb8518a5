// The finished file put in place as files::replaceFile does it (in one step,
// through a temporary file that no failure or interrupt leaves behind); its
// failure as the engine's WriteFailed (3026) naming the target and the reason.
#pragma once

#include <filesystem>
#include <deque>

#include "jet/error.h"
#include "jet/write/jet3_writer_pages.h"

namespace ormis::jet::jet3 {

Result<void> replaceFileWith(const std::filesystem::path& target, const std::deque<Page>& pages);

}  // namespace ormis::jet::jet3
