#include "jet/read/row_pointer.h"

#include "jet/error_messages.h"

namespace ormis::jet {

Result<PointedRow> followRowPointer(const PageSource& pages, RowPointer pointer, std::span<std::uint8_t> buffer,
                                    bool movedRecord)
{
    const JetFormat& f = pages.format();
    if (auto r = pages.read(pointer.page(), buffer, pointer.fromPage, pointer.fromOffset); !r)
        return r.error();
    const PageReader page(buffer, pointer.page(), pages.path());
    if (buffer[0] != kDataPageType)
        return page.damaged(0);
    auto count = rowCountOf(page, f);
    if (!count)
        return count.error();
    auto missing = [&] {
        return movedRecord ? page.damaged(f.dataPage.rowCountOffset)
                           : damagedError(pages.path(), pointer.fromPage, pointer.fromOffset);
    };
    if (pointer.row() >= *count)
        return missing();
    auto slot = rowSlotOf(page, f, *count, pointer.row(), movedRecord);
    if (!slot)
        return slot.error();
    if (slot->deleted)
        return missing();
    return PointedRow{page, *slot};
}

}  // namespace ormis::jet
