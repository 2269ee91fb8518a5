#include "jet/read/row_layout.h"

#include "jet/error_messages.h"

namespace ormis::jet {

JetError RowLayout::damaged(std::size_t rowOffset) const
{
    return damagedError(*path_, page_, static_cast<std::uint32_t>(start_ + rowOffset));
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
