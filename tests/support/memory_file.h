// The fuzzers' input as a file the engine can open by path: an in-memory file
// under /proc/self/fd, so nothing touches the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace ormis::test {

// Calls use(path) with a file holding exactly the bytes; does nothing when it cannot be made.
template <class Use> void withMemoryFile(const std::uint8_t* data, std::size_t size, Use use)
{
    const int fd = ::memfd_create("ormis-fuzz", MFD_CLOEXEC);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done == size)
        use("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
}

}  // namespace ormis::test
