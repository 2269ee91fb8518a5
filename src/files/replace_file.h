// Puts a new file in place in one step: the bytes go to a temporary file in
// the target's folder (unnamed where the file system allows it), which is then
// synced and put in place over the target, the folder synced before and after.
// A failure, and an interrupt (SIGINT, SIGTERM, SIGHUP) while it runs, removes
// the temporary file and leaves any earlier target untouched; after a kill -9
// an unnamed one is gone with the process, and a named one is removed by the
// next replacement of that target.
//
// A target that is a symbolic link is written through: the file it leads to
// is replaced and the link stays. An existing target keeps its permission
// bits; a new one gets rw-r--r--. One replacement runs at a time per process.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace ormis::files {

// Writes the new contents to the open descriptor; 0 when done, else errno.
using WriteContents = std::function<int(int fd)>;

// 0 when the target holds the new contents, else the errno of the step that failed.
int replaceFile(const std::filesystem::path& target, const WriteContents& write);

// Every byte to fd, retrying interrupted and short writes; 0 or errno.
int writeAll(int fd, const void* data, std::size_t size);

// Why a write failed, in Russian: "нет прав на запись", "на диске нет места", ...
std::string failureReason(int err);

}  // namespace ormis::files
