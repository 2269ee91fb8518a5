#include "jet/read/row_slot.h"

namespace ormis::jet {

Result<std::uint16_t> rowCountOf(const PageReader& page, const JetFormat& f)
{
    auto count = page.u16(f.dataPage.rowCountOffset);
    if (!count)
        return count.error();
    if (f.dataPage.rowOffsetsStart + 2u * *count > page.size())
        return page.damaged(f.dataPage.rowCountOffset);
    return *count;
}

}  // namespace ormis::jet
