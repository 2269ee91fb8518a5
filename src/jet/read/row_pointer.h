// Following a page-row pointer (page << 8 | row, docs/jet-format.md "Data
// pages") to the row it names: a long value's row, a usage map's row, the new
// home of a moved record.
#pragma once

#include <cstdint>
#include <span>

#include "jet/error.h"
#include "jet/read/page_reader.h"
#include "jet/read/page_source.h"
#include "jet/read/row_slot.h"

namespace ormis::jet {

// A pointer and where it was read: a page past the file's end is reported
// there, and so is a row the page does not have.
struct RowPointer {
    std::uint32_t value;  // page << 8 | row
    std::uint32_t fromPage;
    std::uint32_t fromOffset;

    std::uint32_t page() const { return value >> 8; }
    std::uint16_t row() const { return static_cast<std::uint16_t>(value & 0xFF); }
};

// The row a pointer names, on its page read into `buffer` (one page long).
struct PointedRow {
    PageReader page;  // over buffer
    RowSlot slot;

    std::span<const std::uint8_t> bytes() const { return page.bytes().subspan(slot.start, slot.end - slot.start); }
};

// Reads the pointer's page, which must be a data page with the row, and the
// row's slot. A deleted row is no row, except for a moved record's new home
// (movedRecord), which carries the deleted flag so that scans pass it by; a
// row number past that page's rows is put down to its row count.
Result<PointedRow> followRowPointer(const PageSource& pages, RowPointer pointer, std::span<std::uint8_t> buffer,
                                    bool movedRecord = false);

}  // namespace ormis::jet
