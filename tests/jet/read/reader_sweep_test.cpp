// Every sample cut at every page boundary, and with single bytes of pages
// 0 to 2 changed: reading gives an error or values, never a crash or a hang
// (run under ASan/UBSan to make a crash of any kind visible).
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "fuzz/read_everything.h"
#include "jet/format.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> load(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void save(const fs::path& p, const std::vector<std::uint8_t>& bytes, std::size_t length)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
}

TEST(ReaderSweep, CutAndFlippedSamplesNeverCrash)
{
    const fs::path dir(ORMIS_SAMPLES_DIR);
    if (!fs::is_directory(dir))
        GTEST_SKIP() << "sample databases not found at " << dir;
    const fs::path scratch = fs::temp_directory_path() / ("ormis-sweep-" + std::to_string(::getpid()) + ".mdb");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".mdb")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        std::vector<std::uint8_t> bytes = load(entry.path());
        ASSERT_GT(bytes.size(), 0x14u);
        const std::size_t page = bytes[0x14] == 0 ? ormis::jet::jet3Format.pageSize : ormis::jet::jet4Format.pageSize;
        for (std::size_t cut = 0; cut < bytes.size(); cut += page) {
            save(scratch, bytes, cut);
            ormis::test::readEverything(scratch);
        }
        // Pages 0-2: header, the first data page and the catalog's definition.
        const std::size_t end = std::min(bytes.size(), 3 * page);
        for (std::size_t at = 0; at < end; at += 7) {
            for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
                bytes[at] ^= flip;
                save(scratch, bytes, bytes.size());
                ormis::test::readEverything(scratch);
                bytes[at] ^= flip;
            }
        }
    }
    fs::remove(scratch);
    EXPECT_GT(files, 0);
}

}  // namespace
