#include "jet/read/page_source.h"

#include <algorithm>

#include "jet/error_messages.h"
#include "jet/rc4.h"

namespace ormis::jet {

PageSource::PageSource(ReadOnlyFile file, const DatabaseHeader& header, std::filesystem::path path)
    : file_(std::move(file)), header_(header), path_(std::move(path))
{
    std::uint64_t pages = file_.size() / header_.format->pageSize;
    pageCount_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(pages, 0xFFFFFFu));
}

Result<void> PageSource::read(std::uint32_t page, std::span<std::uint8_t> out, std::uint32_t fromPage,
                              std::uint32_t fromOffset) const
{
    const std::uint32_t size = header_.format->pageSize;
    if (page >= pageCount_ || out.size() != size)
        return damagedError(path_, fromPage, fromOffset);
    if (!file_.readAt(static_cast<std::uint64_t>(page) * size, out))
        return damagedError(path_, page, 0);
    decrypt(page, out);
    return {};
}

Result<void> PageSource::readRun(std::uint32_t first, std::uint32_t count, std::span<std::uint8_t> out) const
{
    const std::uint32_t size = header_.format->pageSize;
    if (count == 0 || first >= pageCount_ || count > pageCount_ - first || out.size() != std::size_t{count} * size)
        return damagedError(path_, first, 0);
    if (!file_.readAt(static_cast<std::uint64_t>(first) * size, out))
        return damagedError(path_, first, 0);
    for (std::uint32_t i = 0; i < count; ++i)
        decrypt(first + i, out.subspan(std::size_t{i} * size, size));
    return {};
}

void PageSource::decrypt(std::uint32_t page, std::span<std::uint8_t> bytes) const
{
    if (header_.databaseKey == 0 || page == 0)
        return;
    std::uint32_t k = header_.databaseKey ^ page;
    const std::uint8_t key[4] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8),
                                 static_cast<std::uint8_t>(k >> 16), static_cast<std::uint8_t>(k >> 24)};
    applyRc4(key, bytes);
}

}  // namespace ormis::jet
