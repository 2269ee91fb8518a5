// Bounds-checked little-endian reads from one page (or from the bytes of one
// row or structure inside it). Every read compares offset + size with the
// span it was given; a read past the end is a damaged-file error naming the
// page and offset where it was attempted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "jet/error.h"
#include "jet/error_messages.h"

namespace ormis::jet {

class PageReader {
public:
    // base: offset of bytes[0] within its page, so that errors report page offsets.
    PageReader(std::span<const std::uint8_t> bytes, std::uint32_t page, const std::filesystem::path& path,
               std::uint32_t base = 0)
        : bytes_(bytes), page_(page), base_(base), path_(&path)
    {}

    std::size_t size() const { return bytes_.size(); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::uint32_t page() const { return page_; }
    const std::filesystem::path& path() const { return *path_; }

    bool has(std::size_t offset, std::size_t length) const
    {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    Result<std::uint8_t> u8(std::size_t offset) const
    {
        if (!has(offset, 1))
            return damaged(offset);
        return bytes_[offset];
    }
    Result<std::uint16_t> u16(std::size_t offset) const
    {
        if (!has(offset, 2))
            return damaged(offset);
        return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    Result<std::uint32_t> u32(std::size_t offset) const
    {
        if (!has(offset, 4))
            return damaged(offset);
        return static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
            static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
    }
    Result<std::span<const std::uint8_t>> span(std::size_t offset, std::size_t length) const
    {
        if (!has(offset, length))
            return damaged(offset);
        return bytes_.subspan(offset, length);
    }

    JetError damaged(std::size_t offset) const
    {
        return damagedError(*path_, page_, static_cast<std::uint32_t>(base_ + offset));
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::uint32_t page_;
    std::uint32_t base_;
    const std::filesystem::path* path_;
};

// Unchecked little-endian reads for spans whose size the caller has checked.
inline std::uint16_t loadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t loadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace ormis::jet
