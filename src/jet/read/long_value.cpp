#include "jet/read/long_value.h"

#include "jet/error_messages.h"
#include "jet/read/page_reader.h"
#include "jet/read/row_pointer.h"

namespace ormis::jet {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::uint32_t kInlineFlag = 0x80000000u;
constexpr std::uint32_t kSinglePageFlag = 0x40000000u;
constexpr std::uint32_t kLengthMask = 0x3FFFFFFFu;

// The row a long-value pointer names, as a span into context.scratchPage.
Result<std::span<const std::uint8_t>> pointedRow(RowPointer pointer, const DecodeContext& c)
{
    c.scratchPage.resize(c.pages.format().pageSize);
    auto row = followRowPointer(c.pages, pointer, c.scratchPage);
    if (!row)
        return row.error();
    return row->bytes();
}

}  // namespace

Result<std::vector<std::uint8_t>> readLongValue(std::span<const std::uint8_t> field, const DecodeContext& c)
{
    if (field.empty())
        return std::vector<std::uint8_t>{};
    if (field.size() < kHeaderSize)
        return damagedError(c.pages.path(), c.page, c.offset);
    const std::uint32_t header = loadU32(field.data());
    const std::uint32_t length = header & kLengthMask;
    std::uint32_t pointer = loadU32(field.data() + 4);
    const std::uint32_t flags = header & ~kLengthMask;

    if (flags == kInlineFlag) {
        if (length > field.size() - kHeaderSize)
            return damagedError(c.pages.path(), c.page, c.offset);
        return std::vector<std::uint8_t>(field.begin() + kHeaderSize, field.begin() + kHeaderSize + length);
    }
    // A value longer than the file cannot be stored in it; the check also bounds memory.
    const std::uint64_t fileBytes = std::uint64_t{c.pages.pageCount()} * c.pages.format().pageSize;
    if (length > fileBytes)
        return damagedError(c.pages.path(), c.page, c.offset);

    if (flags == kSinglePageFlag) {
        auto row = pointedRow({pointer, c.page, c.offset + 4}, c);
        if (!row)
            return row.error();
        if (row->size() < length)
            return damagedError(c.pages.path(), pointer >> 8, 0);
        return std::vector<std::uint8_t>(row->begin(), row->begin() + length);
    }
    if (flags != 0)
        return damagedError(c.pages.path(), c.page, c.offset);

    // A chain of rows, each starting with the pointer to the next one. Every
    // row adds at least one byte, so the walk ends within `length` steps.
    std::vector<std::uint8_t> value;
    value.reserve(length);
    std::uint32_t fromPage = c.page, fromOffset = c.offset + 4;
    while (value.size() < length) {
        if (pointer == 0)
            return damagedError(c.pages.path(), fromPage, fromOffset);
        auto row = pointedRow({pointer, fromPage, fromOffset}, c);
        if (!row)
            return row.error();
        if (row->size() <= 4)
            return damagedError(c.pages.path(), pointer >> 8, 0);
        const std::size_t take = std::min<std::size_t>(row->size() - 4, length - value.size());
        value.insert(value.end(), row->begin() + 4, row->begin() + 4 + static_cast<std::ptrdiff_t>(take));
        fromPage = pointer >> 8;
        fromOffset = 0;
        pointer = loadU32(row->data());
    }
    return value;
}

}  // namespace ormis::jet
