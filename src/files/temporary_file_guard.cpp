#include "files/temporary_file_guard.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ormis::files {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may only touch what is async-signal-safe: a fixed buffer, unlink, sigaction, raise.
char gPath[4096];
volatile std::sig_atomic_t gArmed = 0;
struct sigaction gEarlier[std::size(kSignals)];

void removeAndPassOn(int signal)
{
    if (gArmed)
        ::unlink(gPath);
    gArmed = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (kSignals[i] == signal)
            ::sigaction(signal, &gEarlier[i], nullptr);
    }
    ::raise(signal);
}

sigset_t handledSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals)
        sigaddset(&set, s);
    return set;
}

// Signals wait while a name comes or goes, so that the handler always knows the one there is.
class SignalsHeld {
public:
    SignalsHeld()
    {
        const sigset_t set = handledSignals();
        ::sigprocmask(SIG_BLOCK, &set, &before_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

int syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename is then as safe as they make it.
    return err == EINVAL || err == EROFS ? 0 : err;
}

// The pattern with its XXXXXX made random, as mkstemp would.
std::string randomName(std::string pattern)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random(std::random_device{}());
    for (std::size_t i = pattern.size() - 6; i < pattern.size(); ++i)
        pattern[i] = kLetters[random() % (sizeof kLetters - 1)];
    return pattern;
}

bool earlier(const std::timespec& a, const std::timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

TemporaryFileGuard::TemporaryFileGuard(const std::filesystem::path& folder, std::string pattern, bool unnamedIfPossible)
    : folder_(folder), pattern_((folder / pattern).string())
{
    if (pattern_.size() >= sizeof gPath) {
        error_ = ENAMETOOLONG;
        return;
    }
#ifdef O_TMPFILE
    fd_ = unnamedIfPossible ? ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
    if (!unnamedIfPossible)
        errno = EOPNOTSUPP;
    if (fd_ >= 0) {
        unnamed_ = true;
        return;
    }
    // A file system without unnamed files says so in one of these ways; any other error is real.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
        error_ = errno;
        return;
    }
#endif
    SignalsHeld held;
    path_ = pattern_;
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) {
        error_ = errno;
        path_.clear();
        return;
    }
    // A live replacement's file is locked; the cleaning of a later one passes it by.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
    arm();
}

TemporaryFileGuard::~TemporaryFileGuard()
{
    // Removed before the handlers are put back, so that no moment leaves it unguarded.
    if (!path_.empty())
        ::unlink(path_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
    release();
}

void TemporaryFileGuard::arm()
{
    std::memcpy(gPath, path_.c_str(), path_.size() + 1);
    gArmed = 1;
    if (guarding_)
        return;
    guarding_ = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction handler {};
        handler.sa_handler = removeAndPassOn;
        sigemptyset(&handler.sa_mask);
        ::sigaction(kSignals[i], nullptr, &gEarlier[i]);
        // A signal the process ignores (a background job's SIGINT) stays ignored.
        if (gEarlier[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &handler, nullptr);
    }
}

// The unnamed file given a name: through /proc, which any user may do, else by its descriptor.
int TemporaryFileGuard::linkUnder(const std::string& path) const
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    return ::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int TemporaryFileGuard::linkWithTemporaryName()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        SignalsHeld held;
        const std::string name = randomName(pattern_);
        const int err = linkUnder(name);
        if (err == EEXIST)
            continue;
        if (err != 0)
            return err;
        path_ = name;
        arm();
        return 0;
    }
    return EEXIST;
}

int TemporaryFileGuard::renameTo(const std::filesystem::path& target)
{
    int err = 0;
    if (unnamed_) {
        // Where nothing is in the way the complete file gets its name in one step, and no
        // moment of the replacement ever shows a temporary one.
        err = linkUnder(target.string());
        if (err == 0) {
            err = syncFolder(folder_);
            ::close(fd_);
            fd_ = -1;
            release();
            return err;
        }
        if (err != EEXIST)
            return err;
    }
    // Synced before the temporary name exists: between its link and the rename nothing waits.
    err = syncFolder(folder_);
    if (err == 0 && unnamed_)
        err = linkWithTemporaryName();
    if (err == 0 && std::rename(path_.c_str(), target.c_str()) != 0)
        err = errno;
    {
        SignalsHeld held;
        if (err != 0)
            ::unlink(path_.c_str());
        path_.clear();
        gArmed = 0;
    }
    if (err == 0)
        err = syncFolder(folder_);
    if (::close(fd_) != 0 && err == 0)
        err = errno;
    fd_ = -1;
    release();
    return err;
}

// Also after a signal whose earlier handler let the process go on: the other signals' handlers go back too.
void TemporaryFileGuard::release()
{
    if (!guarding_)
        return;
    guarding_ = false;
    SignalsHeld held;
    gArmed = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (gEarlier[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &gEarlier[i], nullptr);
    }
}

void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& name, std::timespec before)
{
    const std::string prefix = "." + name + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found = entry->d_name;
        if (found.size() != prefix.size() + 6 || found.substr(0, prefix.size()) != prefix)
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        // Only a file of ours that no live replacement holds, and older than the one running now.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            earlier(st.st_mtim, before) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace ormis::files
