#include "jet/write/jet3_writer_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ormis::jet::jet3 {
namespace {

std::string reasonFor(int err)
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
    default: return "системная ошибка " + std::to_string(err);
    }
}

JetError writeError(const std::filesystem::path& target, int err)
{
    return JetError{ErrorNumber::WriteFailed,
                    "Не удалось записать файл «" + target.string() + "»: " + reasonFor(err) + ".", target.string()};
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Result<void> replaceFileWith(const std::filesystem::path& target, const std::vector<Page>& pages)
{
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        return writeError(target, EISDIR);

    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return writeError(target, errno);

    int err = 0;
    for (const Page& p : pages) {
        if (!writeAll(fd, p.data(), p.size())) {
            err = errno;
            break;
        }
    }
    // mkstemp makes the file private; a database is as readable as any new file.
    if (err == 0 && ::fchmod(fd, 0644) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && std::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return writeError(target, err);
    }
    return {};
}

}  // namespace ormis::jet::jet3
