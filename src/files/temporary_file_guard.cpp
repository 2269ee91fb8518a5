#include "files/temporary_file_guard.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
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

}  // namespace

TemporaryFileGuard::TemporaryFileGuard(std::string pattern) : path_(std::move(pattern))
{
    if (path_.size() >= sizeof gPath) {
        error_ = ENAMETOOLONG;
        return;
    }
    // Signals wait until the name is known to the handler, so none can slip in between.
    const sigset_t set = handledSignals();
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &set, &before);
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) {
        error_ = errno;
    } else {
        std::memcpy(gPath, path_.c_str(), path_.size() + 1);
        gArmed = 1;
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
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

TemporaryFileGuard::~TemporaryFileGuard()
{
    // Removed before the handlers are put back, so that no moment leaves it unguarded.
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    release();
}

int TemporaryFileGuard::renameTo(const std::filesystem::path& target)
{
    int err = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    if (err == 0 && std::rename(path_.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0)
        ::unlink(path_.c_str());
    release();
    return err;
}

// Also after a signal whose earlier handler let the process go on: the other signals' handlers go back too.
void TemporaryFileGuard::release()
{
    if (!guarding_)
        return;
    guarding_ = false;
    const sigset_t set = handledSignals();
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &set, &before);
    gArmed = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (gEarlier[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &gEarlier[i], nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace ormis::files
