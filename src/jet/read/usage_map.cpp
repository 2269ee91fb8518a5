#include "jet/read/usage_map.h"

#include "jet/error_messages.h"
#include "jet/read/page_reader.h"
#include "jet/read/row_pointer.h"

namespace ormis::jet {

Result<std::vector<std::uint32_t>> readUsageMap(const PageSource& pages, std::uint32_t pointer, std::uint32_t fromPage,
                                                std::uint32_t fromOffset)
{
    const JetFormat& f = pages.format();
    const std::uint32_t mapPage = pointer >> 8;
    std::vector<std::uint8_t> mapPageBytes(f.pageSize);
    auto pointed = followRowPointer(pages, {pointer, fromPage, fromOffset}, mapPageBytes);
    if (!pointed)
        return pointed.error();
    const std::span<const std::uint8_t> row = pointed->bytes();
    PageReader map(row, mapPage, pages.path());
    auto kind = map.u8(0);
    if (!kind)
        return kind.error();

    std::vector<std::uint32_t> result;
    // A page may be named once only; more names than pages means a damaged map.
    auto add = [&](std::uint64_t page, std::size_t at) -> Result<void> {
        if (page >= pages.pageCount() || result.size() >= pages.pageCount())
            return map.damaged(at);
        result.push_back(static_cast<std::uint32_t>(page));
        return {};
    };

    if (*kind == 0) {
        auto first = map.u32(1);
        if (!first)
            return first.error();
        for (std::size_t byte = 5; byte < map.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((row[byte] >> bit) & 1) {
                    auto r = add(std::uint64_t{*first} + (byte - 5) * 8 + static_cast<unsigned>(bit), byte);
                    if (!r)
                        return r.error();
                }
            }
        }
        return result;
    }
    if (*kind != 1)
        return map.damaged(0);

    const std::uint32_t bitsPerPage = (f.pageSize - f.usageBitmapPage.bitmapStart) * 8;
    std::vector<std::uint8_t> bitmap(f.pageSize);
    for (std::size_t i = 0; 1 + 4 * i + 4 <= map.size(); ++i) {
        const std::size_t at = 1 + 4 * i;
        std::uint32_t bitmapPage = loadU32(row.data() + at);
        if (bitmapPage == 0)
            continue;
        if (auto r = pages.read(bitmapPage, bitmap, mapPage, static_cast<std::uint32_t>(at)); !r)
            return r.error();
        if (bitmap[0] != f.usageBitmapPage.pageType)
            return damagedError(pages.path(), bitmapPage, 0);
        for (std::uint32_t b = 0; b < bitsPerPage; ++b) {
            const std::uint8_t byte = bitmap[f.usageBitmapPage.bitmapStart + b / 8];
            if (byte == 0) {
                b += 7;
                continue;
            }
            if ((byte >> (b % 8)) & 1) {
                auto r = add(std::uint64_t{i} * bitsPerPage + b, at);
                if (!r)
                    return r.error();
            }
        }
    }
    return result;
}

}  // namespace ormis::jet
