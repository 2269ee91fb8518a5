#include "jet/read/row_layout.h"

#include "jet/error_messages.h"

namespace ormis::jet {

JetError RowLayout::damaged(std::size_t rowOffset) const
{
    return damagedError(*path_, page_, static_cast<std::uint32_t>(start_ + rowOffset));
}

Result<void> RowLayout::parse(const PageReader& page, std::uint16_t rowStart, std::uint16_t rowEnd, const JetFormat& f,
                              std::uint16_t tableVarColumns)
{
    if (rowStart > rowEnd || !page.has(rowStart, static_cast<std::size_t>(rowEnd) - rowStart))
        return page.damaged(rowStart);
    row_ = page.bytes().subspan(rowStart, static_cast<std::size_t>(rowEnd) - rowStart);
    page_ = page.page();
    start_ = rowStart;
    path_ = &page.path();
    const std::size_t length = row_.size();
    if (length == 0)
        return damaged(0);
    columnCountSize_ = static_cast<std::uint16_t>(f.row.columnCountSize);

    const std::size_t columnCount = f.row.columnCountSize == 1 ? row_[0] : (length >= 2 ? loadU16(row_.data()) : 0);
    const std::size_t maskLength = (columnCount + 7) / 8;
    if (length < f.row.columnCountSize + maskLength)
        return damaged(0);
    nullMask_ = row_.subspan(length - maskLength);

    varCount_ = 0;
    jumps_ = 0;
    wideOffsets_ = f.row.varOffsetSize == 2;
    varTableStart_ = static_cast<std::uint16_t>(length - maskLength);
    if (tableVarColumns > 0) {
        const std::size_t countAt = length - maskLength - f.row.varCountSize;
        if (length < maskLength + f.row.varCountSize + f.row.columnCountSize)
            return damaged(0);
        const std::size_t varCount = f.row.varCountSize == 1 ? row_[countAt] : loadU16(row_.data() + countAt);
        if (f.row.jumpTable) {
            // Offsets keep their low byte only; jump[k] names the first offset
            // index at or past 256 * (k + 1). The last entry may be a dummy.
            const std::size_t last = length - 1;
            std::size_t jumps = last / 256;
            if (last < maskLength + jumps + 1 + varCount)
                return damaged(countAt);
            const std::size_t columnPointer = last - maskLength - jumps - 1;
            if ((columnPointer - varCount) / 256 < jumps)
                --jumps;
            if (columnPointer < varCount + f.row.columnCountSize)
                return damaged(countAt);
            jumps_ = static_cast<std::uint16_t>(jumps);
            jumpTop_ = static_cast<std::uint16_t>(last - maskLength - 1);
            offsetTop_ = static_cast<std::uint16_t>(columnPointer);
            varTableStart_ = static_cast<std::uint16_t>(columnPointer - varCount);
        } else {
            const std::size_t tableBytes = 2 * (varCount + 1);
            if (countAt < tableBytes + f.row.columnCountSize)
                return damaged(countAt);
            offsetTop_ = static_cast<std::uint16_t>(countAt - 2);
            varTableStart_ = static_cast<std::uint16_t>(countAt - tableBytes);
        }
        varCount_ = static_cast<std::uint16_t>(varCount);
    }
    fixedCount_ = static_cast<std::uint16_t>(columnCount > varCount_ ? columnCount - varCount_ : 0);
    return {};
}

std::uint16_t RowLayout::jumpedOffset(std::size_t index) const
{
    // One-byte offsets: walking the indexes up to this one, each jump entry
    // equal to an index passed adds 256 (entries are consumed in order).
    std::size_t jumpsUsed = 0;
    for (std::size_t i = 0; i <= index && jumpsUsed < jumps_; ++i)
        while (jumpsUsed < jumps_ && i == row_[jumpTop_ - jumpsUsed])
            ++jumpsUsed;
    return static_cast<std::uint16_t>(row_[offsetTop_ - index] + jumpsUsed * 256);
}

}  // namespace ormis::jet
