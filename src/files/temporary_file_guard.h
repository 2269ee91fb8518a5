// A temporary file that is removed unless it is put into place, whatever ends the process.
//
// Where the file system allows it the file has no name at all (O_TMPFILE) until it is complete:
// a kill -9, a crash or a power loss while it is written leaves nothing. Elsewhere it is named
// from a pattern and holds a lock on itself for as long as it lives; SIGINT, SIGTERM and SIGHUP
// remove it (then the signal's earlier handling goes on as before), and what a kill -9 leaves
// is removed by the next replacement in that folder (removeStaleTemporaries).
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace ormis::files {

class TemporaryFileGuard {
public:
    // A file in `folder`, private (0600). pattern is the name a named file gets, ending in
    // "XXXXXX" as mkstemp takes it; an unnamed file gets one of that form only for the moment
    // between its link into the folder and its rename over an existing target.
    // unnamedIfPossible false: always named (as on a file system without unnamed files).
    TemporaryFileGuard(const std::filesystem::path& folder, std::string pattern, bool unnamedIfPossible = true);
    ~TemporaryFileGuard();
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

    // -1 when the file could not be made; then error() says why.
    int descriptor() const { return fd_; }
    int error() const { return error_; }
    bool unnamed() const { return unnamed_; }

    // Puts the file in place as target (in the same folder), the folder synced before and after,
    // and closes it; 0 or errno. Either way no temporary name is left afterwards.
    int renameTo(const std::filesystem::path& target);

private:
    int linkUnder(const std::string& path) const;
    int linkWithTemporaryName();
    void arm();
    void release();

    std::filesystem::path folder_;
    std::string pattern_;
    std::string path_;  // the temporary name, while there is one
    int fd_ = -1;
    int error_ = 0;
    bool unnamed_ = false;
    bool guarding_ = false;  // its signal handlers are in place
};

// Removes the temporary files of earlier replacements in folder whose name is
// "." + name + ".XXXXXX", that are this user's, older than `before`, and no longer locked by a
// live replacement: what a killed one left.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& name, std::timespec before);

}  // namespace ormis::files
