#include "lookup/database_search.h"

#include <cstdlib>
#include <optional>

#include "lookup/transistor_table.h"

namespace ormis::lookup {
namespace fs = std::filesystem;

namespace {

// The installed data folder seen from the installed executable's: the build computes it from
// the install directories, "../share/ormis" for the usual ones.
#ifndef ORMIS_DATA_DIR_FROM_BIN_DIR
#define ORMIS_DATA_DIR_FROM_BIN_DIR "../share/ormis"
#endif
constexpr char kInstalledDataFromExecutable[] = ORMIS_DATA_DIR_FROM_BIN_DIR;
// The user's data folder under $XDG_DATA_HOME.
constexpr char kUserDataFolder[] = "ormis";

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The base of the user's data: $XDG_DATA_HOME when it is an absolute path (the XDG rule:
// a relative one is ignored), else ~/.local/share.
std::optional<fs::path> userDataHome(const SearchPlaces& places)
{
    if (!places.xdgDataHome.empty() && fs::path(places.xdgDataHome).is_absolute())
        return fs::path(places.xdgDataHome);
    if (!places.home.empty())
        return fs::path(places.home) / ".local" / "share";
    return std::nullopt;
}

}  // namespace

fs::path executableFolder(const fs::path& fallback)
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec || !self.is_absolute() ? fallback : self.parent_path();
}

SearchPlaces placesOfThisProcess(const fs::path& executableDir)
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    return {ec ? fs::path() : cwd, executableDir, variable("XDG_DATA_HOME"), variable("HOME")};
}

std::vector<fs::path> candidateFiles(const SearchPlaces& places)
{
    std::vector<fs::path> files{places.workingDir / kDatabaseFile};
    if (auto home = userDataHome(places))
        files.push_back(*home / kUserDataFolder / kDatabaseFile);
    files.push_back((places.executableDir / kInstalledDataFromExecutable / kDatabaseFile).lexically_normal());
    return files;
}

DatabaseChoice findDatabase(const SearchPlaces& places)
{
    DatabaseChoice choice;
    choice.lookedIn = candidateFiles(places);
    choice.file = choice.lookedIn.front();
    for (const fs::path& file : choice.lookedIn) {
        std::error_code ec;
        if (fs::is_directory(fs::status(file, ec))) {
            choice.passedOver.push_back(file);
            continue;
        }
        // A dangling link counts too: it is what the user put there.
        if (fs::exists(fs::symlink_status(file, ec))) {
            choice.file = file;
            choice.found = true;
            break;
        }
    }
    return choice;
}

DatabaseChoice namedDatabase(const fs::path& file) { return {file, true, {file}, {}}; }

}  // namespace ormis::lookup
