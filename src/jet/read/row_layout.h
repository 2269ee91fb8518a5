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
        if (column.fixedLength) {
            if (column.fixedOrdinal >= fixedCount_)
                return std::span<const std::uint8_t>{};
            const std::size_t at = std::size_t{columnCountSize_} + column.fixedOffset;
            if (at + fixedSize > varTableStart_)
                return damaged(at);
            return row_.subspan(at, fixedSize);
        }
        if (column.varIndex >= varCount_)
            return std::span<const std::uint8_t>{};
        const std::uint16_t begin = varOffset(column.varIndex);
        const std::uint16_t end = varOffset(column.varIndex + 1u);
        if (begin < columnCountSize_ || begin > end || end > varTableStart_)
            return damaged(begin);
        return row_.subspan(begin, end - begin);
    }

    std::span<const std::uint8_t> bytes() const { return row_; }
    std::uint32_t page() const { return page_; }
    std::uint16_t start() const { return start_; }

private:
    JetError damaged(std::size_t rowOffset) const;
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

}  // namespace ormis::jet
