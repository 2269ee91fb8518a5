// A forward-only walk over a table's records in the table's own order:
// pages as the usage map lists them, rows in page order. Deleted rows are
// passed over; a record moved to another page is read from there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jet/error.h"
#include "jet/read/page_reader.h"
#include "jet/read/read_only_file.h"
#include "jet/read/row_layout.h"
#include "jet/read/row_slot.h"
#include "jet/read/value_decoders.h"
#include "jet/types.h"

namespace ormis::jet {

struct DatabaseState;
struct TableState;

class Cursor {
public:
    Cursor(Cursor&&) noexcept = default;
    Cursor& operator=(Cursor&&) noexcept = default;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // true: on a record; false: past the end (the table is empty or exhausted).
    Result<bool> moveFirst();
    Result<bool> moveNext();
    // Past the last record. A new cursor is before the first one, not at eof.
    bool eof() const { return eof_; }
    bool onRecord() const { return onRecord_; }
    // The records made current since moveFirst: at eof, every record a whole walk found, to be
    // set beside the count the table definition records.
    std::uint32_t recordsPassed() const { return recordsPassed_; }

    // The value of Table::columns()[columnIndex] in the current record.
    // 3021 with no current record; 3265 for an index past the columns.
    Result<Value> value(std::size_t columnIndex) const;
    // Whether that value is the text utf8, as value() == utf8 would say (a NULL or a value of
    // another type is not), for a scan of a key column: a Text column's bytes are compared where
    // they lie, and nothing is made for a record that does not match.
    Result<bool> textEquals(std::size_t columnIndex, std::string_view utf8) const;

private:
    friend class Table;
    Cursor(std::shared_ptr<const DatabaseState> db, std::shared_ptr<const TableState> table);

    Result<bool> advance();
    // 3021 with no current record; 3265 for an index past the columns.
    Result<void> checkReadable(std::size_t columnIndex) const;
    Result<bool> loadNextPage();
    // The rest of advance for a record moved off its page: followed to where it lives.
    Result<void> enterMovedRow(const PageReader& page, RowSlot slot);
    Result<void> fetch(std::size_t pageIndex);
    std::uint32_t runFrom(std::size_t pageIndex) const;
    Result<void> readRun(std::size_t pageIndex, std::uint32_t count, std::span<std::uint8_t> into) const;
    // Forgets the kept pages when the file has been written to since they were read.
    void checkKeptPages();

    std::shared_ptr<const DatabaseState> db_;
    std::shared_ptr<const TableState> table_;
    std::vector<std::uint8_t> run_;  // data pages read ahead, consecutive in the file, at its front
    std::uint32_t runFirst_ = 0;
    std::uint32_t runCount_ = 0;
    // A small table's data pages, each at its place in the table's page list, kept from walk to
    // walk while the file's stamp stays the one they were read under.
    bool keepPages_ = false;
    std::vector<std::uint8_t> keptPages_;
    std::vector<bool> kept_;
    ReadOnlyFile::Stamp keptStamp_;
    std::span<const std::uint8_t> page_;         // the data page being walked, in run_ or keptPages_
    std::vector<std::uint8_t> movedPage_;        // the page of a moved record
    mutable std::vector<std::uint8_t> scratch_;  // long-value pages
    mutable std::string scratchText_;            // text compared in an encoding without a table
    mutable std::string needle_;                 // the text textEquals was last asked
    mutable std::optional<std::string> needleBytes_;  // the only bytes that decode to it, if any
    std::vector<ColumnDecoding> decodings_;      // one per column, in column order
    RowLayout layout_;
    std::size_t nextPageIndex_ = 0;
    std::uint32_t pageNumber_ = 0;
    std::uint16_t rowCount_ = 0;
    std::uint16_t nextRow_ = 0;
    std::uint32_t recordsPassed_ = 0;
    bool pageLoaded_ = false;
    bool onRecord_ = false;
    bool eof_ = false;
};

}  // namespace ormis::jet
