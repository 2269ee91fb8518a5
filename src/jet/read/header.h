// Page 0: which Jet version wrote the file, its default code page and its
// database key (docs/jet-format.md "Header").
#pragma once

#include <cstdint>
#include <filesystem>

#include "jet/error.h"
#include "jet/format.h"
#include "jet/read/read_only_file.h"
#include "jet/types.h"

namespace ormis::jet {

struct DatabaseHeader {
    JetVersion version;
    const JetFormat* format;
    int codePage;               // as recorded; for Jet 3 text it is a hint, not a fact
    std::uint32_t databaseKey;  // 0: pages are stored in the clear
};

// The format of a version byte, or nullptr for a version this engine does not read.
const JetFormat* formatForVersion(std::uint8_t versionByte, JetVersion& version);

Result<DatabaseHeader> readHeader(const ReadOnlyFile& file, const std::filesystem::path& path);

}  // namespace ormis::jet
