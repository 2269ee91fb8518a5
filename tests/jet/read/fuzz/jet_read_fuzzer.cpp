// libFuzzer entry: the input is a database file; it is opened, its catalog
// listed and every table scanned value by value.
#include <cstddef>
#include <cstdint>

#include "memory_file.h"
#include "read_everything.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ormis::test::withMemoryFile(data, size, [](const std::string& path) { ormis::test::readEverything(path); });
    return 0;
}
