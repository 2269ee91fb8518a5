#include "jet/cursor.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "jet/error_messages.h"
#include "jet/read/database_state.h"
#include "jet/read/page_reader.h"
#include "jet/read/row_pointer.h"
#include "jet/read/row_slot.h"
#include "jet/read/value_decoders.h"

namespace ormis::jet {
namespace {

// A moved record may have been moved again; a longer chain is a loop.
constexpr int kMaxMoves = 8;

// memcmp, for spans that may be empty (and then have no data pointer).
bool sameBytes(const void* a, const void* b, std::size_t n) { return n == 0 || std::memcmp(a, b, n) == 0; }

// Data pages read with one call when the usage map lists them in file order.
constexpr std::uint32_t kReadAheadPages = 32;

// A table up to this size keeps its data pages between walks. A lookup walks the whole table
// for a name it lacks, and reading the pages again each time (three reads, 70 KB, for the
// bundled file) cost more than comparing every name on them.
constexpr std::size_t kKeptTableBytes = std::size_t{1} << 20;

// The next page of a run is walked next: have it on its way to the cache while this one is,
// rather than waiting on each of its rows in turn.
void prefetchPage(const std::uint8_t* page, std::size_t size)
{
    for (std::size_t at = 0; at < size; at += 64)
        __builtin_prefetch(page + at);
}

}  // namespace

Cursor::Cursor(std::shared_ptr<const DatabaseState> db, std::shared_ptr<const TableState> table)
    : db_(std::move(db)), table_(std::move(table))
{
    const std::uint32_t size = db_->pages.format().pageSize;
    movedPage_.resize(size);
    keepPages_ = !table_->pages.empty() && table_->pages.size() <= kKeptTableBytes / size;
    decodings_.reserve(table_->definition.columns.size());
    for (const Column& c : table_->definition.columns)
        decodings_.push_back(decodingOf(c));
}

Result<bool> Cursor::moveFirst()
{
    checkKeptPages();
    nextPageIndex_ = 0;
    pageLoaded_ = false;
    eof_ = false;
    recordsPassed_ = 0;
    return advance();
}

Result<bool> Cursor::moveNext()
{
    if (eof_)
        return false;
    return advance();
}

Result<bool> Cursor::loadNextPage()
{
    const JetFormat& f = db_->pages.format();
    while (nextPageIndex_ < table_->pages.size()) {
        pageNumber_ = table_->pages[nextPageIndex_++];
        if (auto r = fetch(nextPageIndex_ - 1); !r)
            return r.error();
        // The map may name pages that are no longer this table's data pages; they hold none of its rows.
        if (page_[0] != kDataPageType || loadU32(page_.data() + f.dataPage.ownerOffset) != table_->definition.page)
            continue;
        auto count = rowCountOf(PageReader(page_, pageNumber_, db_->pages.path()), f);
        if (!count)
            return count.error();
        rowCount_ = *count;
        nextRow_ = 0;
        pageLoaded_ = true;
        return true;
    }
    return false;
}

void Cursor::checkKeptPages()
{
    if (!keepPages_)
        return;
    // Pages read before anything wrote to the file are what reading them again would give.
    const ReadOnlyFile::Stamp now = db_->pages.stamp();
    if (now.matches(keptStamp_) && kept_.size() == table_->pages.size())
        return;
    kept_.assign(table_->pages.size(), false);
    keptPages_.resize(table_->pages.size() * db_->pages.format().pageSize);
    keptStamp_ = now;
}

// Consecutive pages from the index-th on, as many as one read takes: listed in file order and,
// where pages are kept, none of them kept already.
std::uint32_t Cursor::runFrom(std::size_t index) const
{
    const auto& pages = table_->pages;
    std::uint32_t count = 1;
    while (count < kReadAheadPages && index + count < pages.size() && pages[index + count] == pages[index] + count &&
           (kept_.empty() || !kept_[index + count]))
        ++count;
    return count;
}

// The run's pages into `into` (count pages long), with one read.
Result<void> Cursor::readRun(std::size_t index, std::uint32_t count, std::span<std::uint8_t> into) const
{
    const std::uint32_t page = table_->pages[index];
    if (page >= db_->pages.pageCount())
        return db_->pages.read(page, into.first(db_->pages.format().pageSize), table_->definition.page, 0);
    return db_->pages.readRun(page, count, into);
}

Result<void> Cursor::fetch(std::size_t index)
{
    const std::uint32_t size = db_->pages.format().pageSize;
    const std::uint32_t page = table_->pages[index];
    if (keepPages_) {
        if (kept_.size() != table_->pages.size())
            checkKeptPages();  // walked by moveNext alone, without a moveFirst
        if (!kept_[index]) {
            // Pages consecutive in the list and in the file lie consecutive here too.
            const std::uint32_t count = runFrom(index);
            if (auto r = readRun(index, count, {keptPages_.data() + index * size, std::size_t{count} * size}); !r)
                return r;
            std::fill_n(kept_.begin() + std::ptrdiff_t(index), count, true);
        }
        page_ = std::span<const std::uint8_t>(keptPages_).subspan(index * size, size);
        if (index + 1 < kept_.size() && kept_[index + 1])
            prefetchPage(keptPages_.data() + (index + 1) * size, size);
        return {};
    }
    if (page < runFirst_ || page - runFirst_ >= runCount_) {
        const std::uint32_t count = runFrom(index);
        // The buffer only grows: a run shorter than the one before is read into its front. Sized
        // to each run, it was zero-filled again at every longer run after a shorter one, which a
        // lookup's walk over a small table met at every lookup.
        const std::size_t bytes = std::size_t{count} * size;
        if (run_.size() < bytes)
            run_.resize(bytes);
        runCount_ = 0;
        if (auto r = readRun(index, count, {run_.data(), bytes}); !r)
            return r;
        runFirst_ = page;
        runCount_ = count;
    }
    page_ = std::span<const std::uint8_t>(run_).subspan(std::size_t{page - runFirst_} * size, size);
    if (std::size_t next = std::size_t{page - runFirst_ + 1} * size; next + size <= std::size_t{runCount_} * size)
        prefetchPage(run_.data() + next, size);
    return {};
}

Result<void> Cursor::enterMovedRow(const PageReader& page, RowSlot slot)
{
    const JetFormat& f = db_->pages.format();
    PageReader home = page;
    int moves = 0;
    while (slot.overflow) {
        if (++moves > kMaxMoves)
            return home.damaged(slot.start);
        auto pointer = home.u32(slot.start);
        if (!pointer)
            return pointer.error();
        if (slot.end - slot.start < 4)
            return home.damaged(slot.start);
        auto moved = followRowPointer(db_->pages, {*pointer, home.page(), slot.start}, movedPage_, true);
        if (!moved)
            return moved.error();
        home = moved->page;
        slot = moved->slot;
    }
    if (auto r = layout_.parse(home, slot.start, slot.end, f, table_->definition.varColumnCount); !r)
        return r.error();
    onRecord_ = true;
    return {};
}

Result<bool> Cursor::advance()
{
    onRecord_ = false;
    const JetFormat& f = db_->pages.format();
    const std::uint16_t varColumns = table_->definition.varColumnCount;
    while (true) {
        if (!pageLoaded_ || nextRow_ >= rowCount_) {
            pageLoaded_ = false;
            auto loaded = loadNextPage();
            if (!loaded)
                return loaded.error();
            if (!*loaded) {
                eof_ = true;
                return false;
            }
            continue;
        }
        // Every record of a scan comes this way: the row's slot and layout are checked in line,
        // and the rare rows (deleted, moved) leave the loop early.
        const std::uint16_t row = nextRow_++;
        const PageReader page(page_, pageNumber_, db_->pages.path());
        RowSlot slot;
        if (!readRowSlot(page, f, rowCount_, row, false, slot))
            return page.damaged(rowSlotEntryOf(f, row));
        if (slot.deleted)
            continue;
        if (slot.overflow) {
            if (auto r = enterMovedRow(page, slot); !r)
                return r.error();
            ++recordsPassed_;
            return true;
        }
        if (auto r = layout_.parse(page, slot.start, slot.end, f, varColumns); !r)
            return r.error();
        onRecord_ = true;
        ++recordsPassed_;
        return true;
    }
}

Result<void> Cursor::checkReadable(std::size_t columnIndex) const
{
    if (!onRecord_)
        return noCurrentRecordError();
    if (columnIndex >= table_->definition.columns.size())
        return itemNotFoundError(std::to_string(columnIndex));
    return {};
}

Result<bool> Cursor::textEquals(std::size_t columnIndex, std::string_view utf8) const
{
    // A search asks this of every record: the common case is answered without a Result made
    // on the way, the others as value() would.
    if (!onRecord_ || columnIndex >= decodings_.size())
        return checkReadable(columnIndex).error();
    const Column& column = table_->definition.columns[columnIndex];
    const ColumnDecoding& decoding = decodings_[columnIndex];
    if (column.type != ColumnType::Text || !decoding.decoder) {
        auto v = value(columnIndex);
        if (!v)
            return v.error();
        const auto* text = std::get_if<std::string>(&*v);
        return text && *text == utf8;
    }
    if (!layout_.present(column))
        return false;
    std::span<const std::uint8_t> field;
    if (std::size_t damagedAt = 0; !layout_.fieldInto(column, decoding.fixedSize, field, damagedAt))
        return layout_.field(column, decoding.fixedSize).error();
    if (decoding.fixedSize != 0 && field.empty())
        return false;  // a column added after the row was written: NULL
    // The same text is asked of every record: where a single byte string decodes to it, the
    // record's bytes are compared with that, found once per text.
    if (utf8.size() != needle_.size() || !sameBytes(utf8.data(), needle_.data(), utf8.size())) {
        needle_.assign(utf8);
        needleBytes_ = db_->text.onlyBytesOf(utf8);
    }
    if (needleBytes_)
        return field.size() == needleBytes_->size() && sameBytes(field.data(), needleBytes_->data(), field.size());
    return db_->text.equals(field, utf8, scratchText_);
}

Result<Value> Cursor::value(std::size_t columnIndex) const
{
    if (auto readable = checkReadable(columnIndex); !readable)
        return readable.error();
    const auto& columns = table_->definition.columns;
    DecodeContext context{db_->pages, db_->text, scratch_, layout_.page(), layout_.start()};
    return decodeValue(columns[columnIndex], decodings_[columnIndex], layout_, context);
}

}  // namespace ormis::jet
