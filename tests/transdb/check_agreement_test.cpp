// transdb check vouches for a file exactly when the window can read it: on
// damaged copies of the bundled database, made here and never stored, check
// reports a read error precisely where the window's own lookup meets one,
// with the same number.
#include <gtest/gtest.h>

#include <random>

#include "scratch_dir.h"
#include "transdb_run.h"
#include "window_lookup.h"

namespace ormis::test {
namespace {

constexpr std::size_t kPage = 2048;  // a Jet 3 page

struct Damaged {
    std::string what;
    std::string bytes;
};

// Random bytes changed, whole pages cleared and the file cut short, from a fixed seed.
std::vector<Damaged> damagedCopies(const std::string& file)
{
    std::vector<Damaged> copies;
    std::mt19937 random(19);
    for (int i = 0; i < 300; ++i) {
        std::string bytes = file;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k)
            bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        copies.push_back({"random bytes #" + std::to_string(i), std::move(bytes)});
    }
    for (std::size_t page = 1; page * kPage < file.size(); ++page) {
        std::string bytes = file;
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPage),
                  bytes.begin() + static_cast<std::ptrdiff_t>((page + 1) * kPage), '\0');
        copies.push_back({"page " + std::to_string(page) + " cleared", std::move(bytes)});
    }
    for (std::size_t pages = 1; pages * kPage < file.size(); pages += 4)
        copies.push_back({"cut after " + std::to_string(pages) + " pages", file.substr(0, pages * kPage)});
    return copies;
}

TEST(CheckAgreesWithTheWindow, OnEveryDamagedCopyOfTheBundledDatabase)
{
    const std::string bundled = slurp(std::filesystem::path(ORMIS_BINARY_DIR) / "trans.mdb");
    ASSERT_GT(bundled.size(), 10 * kPage) << "the build makes trans.mdb first";
    ScratchDir dir;
    const auto file = dir / "trans.mdb";
    std::size_t failing = 0;
    std::size_t vouched = 0;
    for (const Damaged& copy : damagedCopies(bundled)) {
        SCOPED_TRACE(copy.what);
        writeText(file, copy.bytes);
        const auto fault = lookUpAsTheWindow(file);
        const RunResult check = transdb({"check", file.string()});
        if (fault) {
            ++failing;
            EXPECT_EQ(check.status, 1) << check.out;
            EXPECT_NE(check.err.find("Ошибка " + std::to_string(fault->code())), std::string::npos)
                << "the window stops with " << fault->code() << ": " << fault->text << "\n"
                << check.err;
        } else {
            EXPECT_EQ(check.err.find("Ошибка "), std::string::npos) << "the window reads it all:\n" << check.err;
            vouched += check.status == 0;
        }
    }
    std::cout << "[          ] damaged copies the window fails on: " << failing << ", check vouches for: " << vouched
              << '\n';
    EXPECT_GT(failing, 0u);
    EXPECT_GT(vouched, 0u);
}

}  // namespace
}  // namespace ormis::test
