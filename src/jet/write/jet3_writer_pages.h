// The pages of a Jet 3 file being written, kept in memory until the file is
// complete, and the builders of each kind of page.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jet/write/jet3_writer_layout.h"
#include "jet/write/jet3_writer_row.h"

namespace ormis::jet::jet3 {

using Page = std::array<std::uint8_t, kPageSize>;

void put16(std::uint8_t* at, std::uint16_t v);
void put32(std::uint8_t* at, std::uint32_t v);

// A deque, so that a growing file never copies its pages (a vector's growth would hold them twice).
class PageStore {
public:
    // Pages 0 .. count-1, all zero.
    explicit PageStore(std::uint32_t count) : pages_(count) {}

    std::uint32_t allocate();
    std::uint32_t count() const { return static_cast<std::uint32_t>(pages_.size()); }
    Page& operator[](std::uint32_t page) { return pages_[page]; }
    const std::deque<Page>& pages() const { return pages_; }

private:
    std::deque<Page> pages_;
};

// Fills data pages with rows, opening a new page from the store when the
// current one is full. Every page carries `owner` at offset 4 (a TDEF page
// number, or the bytes "LVAL" on long-value pages).
class DataPageWriter {
public:
    DataPageWriter(PageStore& store, std::uint32_t owner) : store_(store), owner_(owner) {}

    // Starts on an already allocated page instead of a fresh one.
    void startOn(std::uint32_t page);

    // Stores a row of at most kMaxRowLength bytes; returns its page-row pointer.
    std::uint32_t add(std::string_view row);

    const std::vector<std::uint32_t>& pagesUsed() const { return pages_; }

private:
    void open(std::uint32_t page);

    PageStore& store_;
    std::uint32_t owner_;
    std::vector<std::uint32_t> pages_;
    std::uint16_t rowsOnPage_ = 0;
    std::size_t lowestRow_ = kPageSize;
};

inline constexpr std::uint32_t kLongValueOwner = 0x4C41564C;  // "LVAL" read as a little-endian u32

void fillHeaderPage(Page& page, std::uint16_t codePage, std::uint16_t sortOrder);

struct TdefSpec {
    const RowShape* shape = nullptr;
    std::uint8_t tableType = tdef::kUserTable;
    std::uint32_t rowCount = 0;
    std::uint32_t usageMap = 0;  // page-row pointers
    std::uint32_t freeMap = 0;
    std::uint16_t codePage = 0;
    std::uint16_t sortOrder = 0;
};

// false when the definition does not fit one page.
bool fillTdefPage(Page& page, const TdefSpec& definition);

// The usage map row listing `dataPages` (ascending): type 0 when they span at
// most 1024 pages, otherwise type 1, whose bitmap pages are allocated from the
// store. Empty result when the map would not fit a row.
std::string buildUsageMap(PageStore& store, const std::vector<std::uint32_t>& dataPages);

// Row 0 of page 1: a type-0 map of the first 1024 pages with a bit set for
// each page past the end of the file, as Access keeps it.
std::string buildGlobalMap(std::uint32_t pageCount);

}  // namespace ormis::jet::jet3
