// libFuzzer entry: the input is a trans.mdb; the window's lookup runs on it
// from the open to the last composable name's tips (see window_lookup.h).
#include <cstddef>
#include <cstdint>

#include "memory_file.h"
#include "window_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ormis::test::withMemoryFile(data, size, [](const std::string& path) { ormis::test::lookUpAsTheWindow(path); });
    return 0;
}
