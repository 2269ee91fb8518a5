// The page opens one file, the bundled trans.mdb, and only reads it. Emscripten's file system
// for that is a JavaScript library that builds a tree of folders and devices at every start
// and copies the embedded bytes into it, which on a phone costs more than opening the
// database itself. These definitions take the place of its calls the core makes: the
// bytes stay where the link put them, in the wasm's data, and are read from there. The
// folder "/" (also the working folder) holds the one file; any other name is not found, and
// nothing can be created or written.
//
// They stand in for emscripten's calls by name (the syscalls of its C library); the page's
// build checks that the link left none of the JavaScript ones in (web/inline-page.mjs).
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

extern const unsigned char kBundledDatabase[];
extern const std::size_t kBundledDatabaseSize;

namespace {

constexpr std::string_view kFileName = "trans.mdb";

enum class Found { root, file, missing, underFile };

// The path as the file system would resolve it: relative to "/", with "." and ".." and
// repeated slashes taken out.
Found find(const char* path)
{
    if (!path || !*path)
        return Found::missing;
    std::string_view rest(path);
    bool file = false;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (file)
            return Found::underFile;
        // ".." of the root is the root.
        if (part == "..")
            continue;
        if (part != kFileName)
            return Found::missing;
        file = true;
        // "trans.mdb/" names a folder that is not there.
        if (slash != std::string_view::npos && rest.empty())
            return Found::underFile;
    }
    return file ? Found::file : Found::root;
}

long fill(Found found, struct stat* out)
{
    if (found == Found::missing)
        return -ENOENT;
    if (found == Found::underFile)
        return -ENOTDIR;
    std::memset(out, 0, sizeof *out);
    out->st_dev = 1;
    out->st_nlink = 1;
    out->st_blksize = 4096;
    if (found == Found::root) {
        out->st_ino = 1;
        out->st_mode = S_IFDIR | 0555;
    } else {
        out->st_ino = 2;
        out->st_mode = S_IFREG | 0444;
        out->st_size = static_cast<off_t>(kBundledDatabaseSize);
        out->st_blocks = static_cast<blkcnt_t>((kBundledDatabaseSize + 511) / 512);
    }
    return 0;
}

// The file's open descriptors; 0 to 2 are the console's.
constexpr int kFirstFd = 3;
bool opened[16];

bool isOpen(int fd) { return fd >= kFirstFd && fd < kFirstFd + int(std::size(opened)) && opened[fd - kFirstFd]; }

}  // namespace

extern "C" {

long __syscall_open(long path, long flags, ...)
{
    const Found found = find(reinterpret_cast<const char*>(path));
    if (found == Found::missing)
        return (flags & O_CREAT) ? -EROFS : -ENOENT;
    if (found == Found::underFile)
        return -ENOTDIR;
    if (found == Found::root)
        return -EISDIR;
    if ((flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC))
        return -EROFS;
    if ((flags & O_CREAT) && (flags & O_EXCL))
        return -EEXIST;
    if (flags & O_DIRECTORY)
        return -ENOTDIR;
    for (std::size_t n = 0; n < std::size(opened); ++n) {
        if (!opened[n]) {
            opened[n] = true;
            return kFirstFd + long(n);
        }
    }
    return -EMFILE;
}

long __syscall_stat64(long path, long buf)
{
    return fill(find(reinterpret_cast<const char*>(path)), reinterpret_cast<struct stat*>(buf));
}

// No links: lstat is stat.
long __syscall_lstat64(long path, long buf) { return __syscall_stat64(path, buf); }

long __syscall_fstat64(long fd, long buf)
{
    auto* out = reinterpret_cast<struct stat*>(buf);
    if (isOpen(int(fd)))
        return fill(Found::file, out);
    if (fd >= 0 && fd < kFirstFd) {
        std::memset(out, 0, sizeof *out);
        out->st_mode = S_IFCHR | 0666;
        out->st_nlink = 1;
        return 0;
    }
    return -EBADF;
}

long __syscall_fstatat64(long dirfd, long path, long buf, long flags)
{
    const char* name = reinterpret_cast<const char*>(path);
    if ((flags & AT_EMPTY_PATH) && name && !*name)
        return __syscall_fstat64(dirfd, buf);
    // The only folder is the root, and no descriptor is open on it.
    if (dirfd != AT_FDCWD && name && *name != '/')
        return isOpen(int(dirfd)) ? -ENOTDIR : -EBADF;
    return __syscall_stat64(path, buf);
}

long __syscall_getcwd(long buf, long size)
{
    if (size == 0)
        return -EINVAL;
    if (size < 2)
        return -ERANGE;
    std::memcpy(reinterpret_cast<char*>(buf), "/", 2);
    return buf;
}

ssize_t pread(int fd, void* buf, std::size_t size, off_t offset)
{
    if (!isOpen(fd)) {
        errno = EBADF;
        return -1;
    }
    if (offset < 0) {
        errno = EINVAL;
        return -1;
    }
    const auto from = static_cast<std::uint64_t>(offset);
    if (from >= kBundledDatabaseSize)
        return 0;
    const std::size_t count = std::min<std::uint64_t>(size, kBundledDatabaseSize - from);
    std::memcpy(buf, kBundledDatabase + from, count);
    return static_cast<ssize_t>(count);
}

int close(int fd)
{
    if (!isOpen(fd)) {
        errno = EBADF;
        return -1;
    }
    opened[fd - kFirstFd] = false;
    return 0;
}

}  // extern "C"
