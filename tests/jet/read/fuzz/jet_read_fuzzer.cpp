// libFuzzer entry: the input is a database file; it is opened, its catalog
// listed and every table scanned value by value. The bytes are handed over
// as an in-memory file, so nothing touches the disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "read_everything.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int fd = ::memfd_create("jet-fuzz", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done == size)
        ormis::test::readEverything("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    return 0;
}
