// A temporary file that is removed unless it is renamed into place: when its
// guard goes out of scope, and when SIGINT, SIGTERM or SIGHUP ends the process
// while it exists (then the signal's earlier handling goes on as before).
#pragma once

#include <filesystem>
#include <string>

namespace ormis::files {

class TemporaryFileGuard {
public:
    // pattern ends in "XXXXXX", as mkstemp takes it; the file is private (0600).
    explicit TemporaryFileGuard(std::string pattern);
    ~TemporaryFileGuard();
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

    // -1 when the file could not be made; then error() says why.
    int descriptor() const { return fd_; }
    int error() const { return error_; }

    // Closes the file and renames it to target; 0 or errno. Either way the
    // temporary name is gone afterwards.
    int renameTo(const std::filesystem::path& target);

private:
    void release();

    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool guarding_ = false;  // its signal handlers are in place
};

}  // namespace ormis::files
