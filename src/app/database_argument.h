// The file named by --database exactly as the system passed it: bytes, whatever their
// encoding. Qt's parser gives the arguments as text, and a name that is not UTF-8 (a KOI8-R
// one, say) would come back as another name; the argument vector is read before the
// application object takes its own options out of it.
#pragma once

#include <filesystem>
#include <optional>

namespace ormis::app {

// The value of the last "--database FILE" or "--database=FILE" before a "--"; none without one.
std::optional<std::filesystem::path> databaseArgument(int argc, const char* const* argv);

}  // namespace ormis::app
