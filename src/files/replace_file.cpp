#include "files/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/temporary_file_guard.h"

namespace ormis::files {
namespace {

// The file a chain of symbolic links ends at (which need not exist yet).
std::filesystem::path linkedFile(std::filesystem::path path, int& err)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec))
            return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            err = ec.value();
            return path;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    err = ELOOP;
    return path;
}

}  // namespace

int writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int replaceFile(const std::filesystem::path& target, const WriteContents& write)
{
    int err = 0;
    const std::filesystem::path file = linkedFile(target, err);
    if (err != 0)
        return err;
    struct stat existing {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return EISDIR;
    // A new database is as readable as any new file; an old one keeps its own bits.
    const mode_t mode = exists ? existing.st_mode & 07777 : 0644;

    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // What a replacement killed before it could clean up left here (only where files get names).
    std::timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    removeStaleTemporaries(folder, file.filename().string(), now);
    TemporaryFileGuard temporary(folder, "." + file.filename().string() + ".XXXXXX");
    if (temporary.descriptor() < 0)
        return temporary.error();
    const int fd = temporary.descriptor();
    err = write(fd);
    if (err == 0 && ::fchmod(fd, mode) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (err == 0)
        err = temporary.renameTo(file);
    return err;
}

std::string failureReason(int err)
{
    switch (err) {
    case ENOENT: return "папка не существует";
    case EACCES:
    case EPERM: return "нет прав на запись";
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "превышена дисковая квота";
    case EROFS: return "файловая система только для чтения";
    case EISDIR: return "это папка";
    case ENOTDIR: return "часть пути не является папкой";
    case ELOOP: return "слишком длинная цепочка символических ссылок";
    default: return "системная ошибка " + std::to_string(err);
    }
}

}  // namespace ormis::files
