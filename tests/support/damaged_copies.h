// Damaged copies of a Jet 3 file as the writer lays it out, made from a fixed seed so that
// every run sees the same ones: bytes changed at random, a page cleared, the file cut short,
// the rows of a data page cut, the row count of the table definition changed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ormis::test {

struct DamagedCopy {
    std::string kind;  // "bytes", "page", "cut", "rows", "count"
    std::string what;  // which bytes, for a failure's trace
    std::string bytes;
};

namespace damage {

constexpr std::size_t kPage = 2048;               // a Jet 3 page
constexpr std::size_t kUserDefinitionPage = 5;    // where the writer puts the user table's definition
constexpr std::size_t kDefinitionRowCount = 12;   // the row count in a table definition
constexpr std::size_t kDataPageRowCount = 8;      // the rows of a data page
constexpr std::uint8_t kDataPageType = 0x01;

inline void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::uint32_t get32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

}  // namespace damage

inline std::vector<DamagedCopy> makeDamagedCopies(const std::string& file, std::size_t count, unsigned seed)
{
    using namespace damage;
    std::mt19937 random(seed);
    const std::size_t pages = file.size() / kPage;
    std::vector<std::size_t> dataPages;
    for (std::size_t p = 1; p < pages; ++p)
        if (static_cast<std::uint8_t>(file[p * kPage]) == kDataPageType)
            dataPages.push_back(p);
    std::vector<DamagedCopy> copies;
    for (std::size_t i = 0; i < count; ++i) {
        DamagedCopy copy;
        copy.bytes = file;
        std::string& b = copy.bytes;
        switch (i % 5) {
        case 0: {
            copy.kind = "bytes";
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int k = 0; k < changes; ++k) {
                const std::size_t at = random() % b.size();
                b[at] = static_cast<char>(random() % 256);
                copy.what += (k ? ", " : "byte ") + std::to_string(at);
            }
            break;
        }
        case 1: {
            copy.kind = "page";
            const std::size_t page = 1 + random() % (pages - 1);
            std::fill(b.begin() + std::ptrdiff_t(page * kPage), b.begin() + std::ptrdiff_t((page + 1) * kPage), '\0');
            copy.what = "page " + std::to_string(page) + " cleared";
            break;
        }
        case 2: {
            copy.kind = "cut";
            const std::size_t size = kPage + random() % (b.size() - kPage);
            b.resize(size);
            copy.what = "cut to " + std::to_string(size) + " bytes";
            break;
        }
        case 3: {
            copy.kind = "rows";
            const std::size_t page = dataPages[random() % dataPages.size()];
            const std::size_t at = page * kPage + kDataPageRowCount;
            const auto rows = static_cast<unsigned char>(b[at]);
            const unsigned kept = rows == 0 ? 0 : static_cast<unsigned>(random() % rows);
            b[at] = static_cast<char>(kept);
            b[at + 1] = 0;
            copy.what = "page " + std::to_string(page) + ": " + std::to_string(kept) + " of its " +
                std::to_string(rows) + " rows kept";
            break;
        }
        default: {
            copy.kind = "count";
            const std::size_t at = kUserDefinitionPage * kPage + kDefinitionRowCount;
            const std::uint32_t recorded = get32(b, at);
            const std::uint32_t changed = random() % 2 ? recorded + 1 + random() % 5
                                                       : (recorded == 0 ? 1 : random() % recorded);
            put32(b, at, changed);
            copy.what = "row count " + std::to_string(recorded) + " changed to " + std::to_string(changed);
            break;
        }
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace ormis::test
