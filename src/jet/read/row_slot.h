// The row offset table of a data page: where row i starts and ends, and its
// deleted/overflow flags (docs/jet-format.md "Data pages").
#pragma once

#include <cstdint>

#include "jet/error.h"
#include "jet/format.h"
#include "jet/read/page_reader.h"

namespace ormis::jet {

struct RowSlot {
    std::uint16_t start = 0;  // first byte of the row in the page
    std::uint16_t end = 0;    // one past its last byte
    bool deleted = false;
    bool overflow = false;  // the row holds a pointer to where the record now lives
};

// Number of rows the page's table claims, checked to fit in the page.
Result<std::uint16_t> rowCountOf(const PageReader& page, const JetFormat& format);

// Where row `row`'s entry in the page's row offset table is.
inline std::size_t rowSlotEntryOf(const JetFormat& f, std::uint16_t row)
{
    return f.dataPage.rowOffsetsStart + 2u * std::size_t{row};
}

// Row `row` (< rowCountOf) of the page into slot; false when the entry or the
// bounds it gives are damaged (an error at rowSlotEntryOf). The bounds of a
// deleted row are not checked. asTarget: the row is the new home of a record
// moved off its page, which carries the deleted flag so that scans pass it
// by; read it anyway. Inline and without a Result: every record of a scan
// comes through here.
inline bool readRowSlot(const PageReader& page, const JetFormat& f, std::uint16_t rowCount, std::uint16_t row,
                        bool asTarget, RowSlot& slot)
{
    const std::size_t entry = rowSlotEntryOf(f, row);
    if (row >= rowCount || !page.has(entry, 2))
        return false;
    const std::uint8_t* bytes = page.bytes().data();
    const std::uint16_t raw = loadU16(bytes + entry);
    slot.deleted = !asTarget && (raw & kRowDeletedFlag) != 0;
    slot.overflow = !slot.deleted && (raw & kRowOverflowFlag) != 0;
    slot.start = raw & kRowOffsetMask;
    // Row 0 ends at the page end, row i where row i-1 starts.
    slot.end = row == 0 ? static_cast<std::uint16_t>(page.size()) : loadU16(bytes + entry - 2) & kRowOffsetMask;
    if (slot.deleted)
        return true;
    const std::size_t tableEnd = rowSlotEntryOf(f, rowCount);
    return slot.start >= tableEnd && slot.start < slot.end && slot.end <= page.size();
}

// readRowSlot as a Result.
inline Result<RowSlot> rowSlotOf(const PageReader& page, const JetFormat& f, std::uint16_t rowCount, std::uint16_t row,
                                 bool asTarget = false)
{
    RowSlot slot;
    if (!readRowSlot(page, f, rowCount, row, asTarget, slot))
        return page.damaged(rowSlotEntryOf(f, row));
    return slot;
}

}  // namespace ormis::jet
