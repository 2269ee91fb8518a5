// Where trans.mdb is looked for when no file is named: the working directory (where the
// tool has always looked, and where ./run starts it), then the user's own copy in
// $XDG_DATA_HOME/ormis (a database extended with transdb build outranks the installed
// one), then the installed data folder, found from the executable's own folder so that a
// package, any cmake --install prefix and a moved copy of that prefix all work.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ormis::lookup {

struct SearchPlaces {
    std::filesystem::path workingDir;
    std::filesystem::path executableDir;
    std::string xdgDataHome;  // $XDG_DATA_HOME; empty or relative means unset
    std::string home;         // $HOME, for the default ~/.local/share
};

// The folder of the running executable as the system names it (bytes, whatever their
// encoding), read from /proc/self/exe; `fallback` where that cannot be read.
std::filesystem::path executableFolder(const std::filesystem::path& fallback);

// The places of this process: its working directory, the given executable folder, the environment.
SearchPlaces placesOfThisProcess(const std::filesystem::path& executableDir);

// The files looked at, in order; the user's is left out when neither variable names a home.
std::vector<std::filesystem::path> candidateFiles(const SearchPlaces& places);

struct DatabaseChoice {
    std::filesystem::path file;                   // the first candidate present, else the first of all
    bool found = false;                           // whether anything was there
    std::vector<std::filesystem::path> lookedIn;  // every candidate, in order
    std::vector<std::filesystem::path> passedOver;  // candidates that are folders: no file to open
};

// Anything of that name but a folder counts as present, so an unreadable file, a pipe or a
// dangling link is reported as what it is rather than passed over for a copy the user did not
// mean. A folder of that name (a copy unpacked wrongly, say) can hold no database: it is passed
// over and named in the list of places looked in. With nothing present the working directory's
// file is the one opened, and the engine reports it missing (or not a file).
DatabaseChoice findDatabase(const SearchPlaces& places);

// A file the user named: opened as it is, nothing searched. The path is taken as the system's
// bytes, whatever their encoding.
DatabaseChoice namedDatabase(const std::filesystem::path& file);

}  // namespace ormis::lookup
