#include "jet/write/jet3_writer_file.h"

#include <string>

#include "files/replace_file.h"

namespace ormis::jet::jet3 {

Result<void> replaceFileWith(const std::filesystem::path& target, const std::deque<Page>& pages)
{
    const int err = files::replaceFile(target, [&pages](int fd) {
        for (const Page& p : pages) {
            if (const int e = files::writeAll(fd, p.data(), p.size()))
                return e;
        }
        return 0;
    });
    if (err == 0)
        return {};
    return JetError{ErrorNumber::WriteFailed,
                    "Не удалось записать файл «" + target.string() + "»: " + files::failureReason(err) + ".",
                    target.string()};
}

}  // namespace ormis::jet::jet3
