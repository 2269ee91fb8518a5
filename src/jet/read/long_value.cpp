#include "jet/read/long_value.h"

#include "jet/error_messages.h"
#include "jet/read/page_reader.h"
#include "jet/read/row_slot.h"

namespace ormis::jet {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::uint32_t kInlineFlag = 0x80000000u;
constexpr std::uint32_t kSinglePageFlag = 0x40000000u;
constexpr std::uint32_t kLengthMask = 0x3FFFFFFFu;

// The row a long-value pointer names, as a span into context.scratchPage.
Result<std::span<const std::uint8_t>> pointedRow(std::uint32_t pointer, const DecodeContext& c, std::uint32_t fromPage,
                                                 std::uint32_t fromOffset)
{
    const JetFormat& f = c.pages.format();
    const std::uint32_t page = pointer >> 8;
    c.scratchPage.resize(f.pageSize);
    if (auto r = c.pages.read(page, c.scratchPage, fromPage, fromOffset); !r)
        return r.error();
    PageReader reader(c.scratchPage, page, c.pages.path());
    if (c.scratchPage[0] != kDataPageType)
        return reader.damaged(0);
    auto count = rowCountOf(reader, f);
    if (!count)
        return count.error();
    const std::uint32_t row = pointer & 0xFF;
    if (row >= *count)
        return damagedError(c.pages.path(), fromPage, fromOffset);
    auto slot = rowSlotOf(reader, f, *count, static_cast<std::uint16_t>(row));
    if (!slot)
        return slot.error();
    if (slot->deleted)
        return damagedError(c.pages.path(), fromPage, fromOffset);
    return std::span<const std::uint8_t>(c.scratchPage).subspan(slot->start, slot->end - slot->start);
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
        auto row = pointedRow(pointer, c, c.page, c.offset + 4);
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
        auto row = pointedRow(pointer, c, fromPage, fromOffset);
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
