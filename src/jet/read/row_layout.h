// Where each column's bytes are in one row (docs/jet-format.md "Rows"): the
// null mask at the end, the fixed area after the column count, the variable
// columns through their offset table (Jet 3: one-byte offsets plus a jump
// table; Jet 4: two-byte offsets).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "jet/column.h"
#include "jet/error.h"
#include "jet/format.h"
#include "jet/read/page_reader.h"

namespace ormis::jet {

class RowLayout {
public:
    // Reads the row's counts and offset table; row is one row's bytes in a page read through `page`.
    // tableVarColumns: the definition's variable column count (0: rows carry no offset table).
    Result<void> parse(const PageReader& page, std::uint16_t rowStart, std::uint16_t rowEnd, const JetFormat& format,
                       std::uint16_t tableVarColumns);

    // Not NULL, by the column's null-mask bit (for Boolean: its value).
    bool present(const Column& column) const
    {
        const std::uint32_t byte = column.number / 8u;
        return byte < nullMask_.size() && ((nullMask_[byte] >> (column.number % 8)) & 1) != 0;
    }

    // The column's bytes; an empty span when the row predates the column.
    // A fixed column gets exactly fixedSize bytes.
    // Inline: a scan asks this of every record.
    Result<std::span<const std::uint8_t>> field(const Column& column, std::uint16_t fixedSize) const
    {
        std::span<const std::uint8_t> bytes;
        std::size_t damagedAt = 0;
        if (!fieldInto(column, fixedSize, bytes, damagedAt))
            return damaged(damagedAt);
        return bytes;
    }
    // field() without a Result: false when the bounds are damaged, damagedAt then where.
    bool fieldInto(const Column& column, std::uint16_t fixedSize, std::span<const std::uint8_t>& bytes,
                   std::size_t& damagedAt) const
    {
        if (column.fixedLength) {
            if (column.fixedOrdinal >= fixedCount_)
                return true;
            const std::size_t at = std::size_t{columnCountSize_} + column.fixedOffset;
            damagedAt = at;
            if (at + fixedSize > varTableStart_)
                return false;
            bytes = row_.subspan(at, fixedSize);
            return true;
        }
        if (column.varIndex >= varCount_)
            return true;
        const std::uint16_t begin = varOffset(column.varIndex);
        const std::uint16_t end = varOffset(column.varIndex + 1u);
        damagedAt = begin;
        if (begin < columnCountSize_ || begin > end || end > varTableStart_)
            return false;
        bytes = row_.subspan(begin, end - begin);
        return true;
    }

    std::span<const std::uint8_t> bytes() const { return row_; }
    std::uint32_t page() const { return page_; }
    std::uint16_t start() const { return start_; }

private:
    JetError damaged(std::size_t rowOffset) const;
    using Row = JetFormat::Row;
    // The counts and offset table of row_; false when they do not fit, damagedAt then being
    // where in the row the fault is.
    bool layOut(const JetFormat& format, std::uint16_t tableVarColumns, std::size_t& damagedAt);
    // Offset of variable column `index` (index varCount_: the end of the data).
    // The offset table lies between varTableStart_ and offsetTop_, checked by parse.
    std::uint16_t varOffset(std::size_t index) const
    {
        if (wideOffsets_)
            return loadU16(row_.data() + offsetTop_ - 2 * index);
        if (jumps_ == 0)
            return row_[offsetTop_ - index];
        return jumpedOffset(index);
    }
    // varOffset of a Jet 3 row longer than 256 bytes, through its jump table.
    std::uint16_t jumpedOffset(std::size_t index) const;

    std::span<const std::uint8_t> row_;
    std::span<const std::uint8_t> nullMask_;
    const std::filesystem::path* path_ = nullptr;
    std::uint32_t page_ = 0;
    std::uint16_t start_ = 0;
    std::uint16_t columnCountSize_ = 1;
    std::uint16_t fixedCount_ = 0;     // fixed columns the row holds
    std::uint16_t varCount_ = 0;       // variable columns the row holds
    std::uint16_t varTableStart_ = 0;  // lowest byte of the offset table: the variable data ends before it
    // Offsets are read when a field is asked for: a lookup reads one column of each row.
    std::uint16_t offsetTop_ = 0;  // where variable offset 0 is (the others are below it)
    std::uint16_t jumpTop_ = 0;    // where jump entry 0 is (Jet 3)
    std::uint16_t jumps_ = 0;      // real jump entries (Jet 3)
    bool wideOffsets_ = false;     // two-byte offsets (Jet 4), no jump table
};

// Inline: every record of a scan is laid out here.
[[gnu::always_inline]] inline Result<void> RowLayout::parse(const PageReader& page, std::uint16_t rowStart, std::uint16_t rowEnd, const JetFormat& f,
                              std::uint16_t tableVarColumns)
{
    if (rowStart > rowEnd || rowEnd > page.size())
        return page.damaged(rowStart);
    row_ = page.bytes().subspan(rowStart, static_cast<std::size_t>(rowEnd) - rowStart);
    page_ = page.page();
    start_ = rowStart;
    path_ = &page.path();
    std::size_t damagedAt = 0;
    if (!layOut(f, tableVarColumns, damagedAt))
        return damaged(damagedAt);
    return {};
}

inline bool RowLayout::layOut(const JetFormat& f, std::uint16_t tableVarColumns, std::size_t& damagedAt)
{
    // Every record of a scan comes through here: the checks are plain comparisons, and an
    // error is only made, by the caller, once one fails.
    const std::uint8_t* row = row_.data();
    const std::size_t length = row_.size();
    const Row& shape = f.row;
    if (length == 0)
        return false;
    columnCountSize_ = static_cast<std::uint16_t>(shape.columnCountSize);

    const std::size_t columnCount = shape.columnCountSize == 1 ? row[0] : (length >= 2 ? loadU16(row) : 0);
    const std::size_t maskLength = (columnCount + 7) / 8;
    if (length < shape.columnCountSize + maskLength)
        return false;
    nullMask_ = row_.subspan(length - maskLength);

    varCount_ = 0;
    jumps_ = 0;
    wideOffsets_ = shape.varOffsetSize == 2;
    varTableStart_ = static_cast<std::uint16_t>(length - maskLength);
    if (tableVarColumns > 0) {
        const std::size_t countAt = length - maskLength - shape.varCountSize;
        if (length < maskLength + shape.varCountSize + shape.columnCountSize)
            return false;
        damagedAt = countAt;
        const std::size_t varCount = shape.varCountSize == 1 ? row[countAt] : loadU16(row + countAt);
        if (shape.jumpTable) {
            // Offsets keep their low byte only; jump[k] names the first offset
            // index at or past 256 * (k + 1). The last entry may be a dummy.
            const std::size_t last = length - 1;
            std::size_t jumps = last / 256;
            if (last < maskLength + jumps + 1 + varCount)
                return false;
            const std::size_t columnPointer = last - maskLength - jumps - 1;
            if (jumps != 0 && (columnPointer - varCount) / 256 < jumps)
                --jumps;
            if (columnPointer < varCount + shape.columnCountSize)
                return false;
            jumps_ = static_cast<std::uint16_t>(jumps);
            jumpTop_ = static_cast<std::uint16_t>(last - maskLength - 1);
            offsetTop_ = static_cast<std::uint16_t>(columnPointer);
            varTableStart_ = static_cast<std::uint16_t>(columnPointer - varCount);
        } else {
            const std::size_t tableBytes = 2 * (varCount + 1);
            if (countAt < tableBytes + shape.columnCountSize)
                return false;
            offsetTop_ = static_cast<std::uint16_t>(countAt - 2);
            varTableStart_ = static_cast<std::uint16_t>(countAt - tableBytes);
        }
        varCount_ = static_cast<std::uint16_t>(varCount);
    }
    fixedCount_ = static_cast<std::uint16_t>(columnCount > varCount_ ? columnCount - varCount_ : 0);
    return true;
}

}  // namespace ormis::jet
