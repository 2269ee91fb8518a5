#include "jet/write/jet3_writer_pages.h"

#include <algorithm>
#include <cstring>

#include "jet/rc4.h"

namespace ormis::jet::jet3 {
namespace {

void setBit(std::uint8_t* bitmap, std::size_t bit) { bitmap[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8)); }

}  // namespace

void put16(std::uint8_t* at, std::uint16_t v)
{
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t PageStore::allocate()
{
    pages_.emplace_back();
    pages_.back().fill(0);
    return count() - 1;
}

void DataPageWriter::startOn(std::uint32_t page) { open(page); }

void DataPageWriter::open(std::uint32_t page)
{
    Page& p = store_[page];
    p[0] = dataPage::kType;
    p[1] = 0x01;
    put32(&p[dataPage::kOwner], owner_);
    put16(&p[dataPage::kFreeSpace], static_cast<std::uint16_t>(kPageSize - dataPage::kRowOffsets));
    pages_.push_back(page);
    rowsOnPage_ = 0;
    lowestRow_ = kPageSize;
}

std::uint32_t DataPageWriter::add(std::string_view row)
{
    const auto fits = [&] {
        return !pages_.empty() && rowsOnPage_ < kMaxRowsPerPage &&
            dataPage::kRowOffsets + 2 * (rowsOnPage_ + 1) + row.size() <= lowestRow_;
    };
    if (!fits())
        open(store_.allocate());
    Page& p = store_[pages_.back()];
    lowestRow_ -= row.size();
    std::memcpy(&p[lowestRow_], row.data(), row.size());
    put16(&p[dataPage::kRowOffsets + 2 * rowsOnPage_], static_cast<std::uint16_t>(lowestRow_));
    const std::uint16_t rowNumber = rowsOnPage_++;
    put16(&p[dataPage::kRowCount], rowsOnPage_);
    put16(&p[dataPage::kFreeSpace], static_cast<std::uint16_t>(lowestRow_ - (dataPage::kRowOffsets + 2 * rowsOnPage_)));
    return pageRow(pages_.back(), rowNumber);
}

void fillHeaderPage(Page& page, std::uint16_t codePage, std::uint16_t sortOrder)
{
    page.fill(0);
    page[header::kMagic + 1] = 0x01;
    static constexpr char kFormatId[] = "Standard Jet DB";
    std::memcpy(&page[header::kFormatId], kFormatId, sizeof kFormatId);
    page[header::kVersion] = 0x00;
    put16(&page[header::kSortOrder], sortOrder);
    put16(&page[header::kCodePage], codePage);
    put32(&page[header::kDatabaseKey], 0);
    applyRc4(kHeaderMaskKey, std::span(&page[header::kMaskStart], header::kMaskLength));
}

bool fillTdefPage(Page& page, const TdefSpec& definition)
{
    const RowShape& shape = *definition.shape;
    std::size_t length = tdef::kColumnDescriptors + tdef::kDescriptorSize * shape.columns.size() + 2;
    for (const auto& c : shape.columns)
        length += 1 + c.name.size();
    if (length > kPageSize)
        return false;

    page.fill(0);
    page[0] = tdef::kType;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
    put32(&page[tdef::kNextPage], 0);
    put32(&page[tdef::kLength], static_cast<std::uint32_t>(length));
    put32(&page[tdef::kRowCount], definition.rowCount);
    page[tdef::kTableType] = definition.tableType;
    const auto columnCount = static_cast<std::uint16_t>(shape.columns.size());
    put16(&page[tdef::kMaxColumns], columnCount);
    put16(&page[tdef::kVarColumns], shape.varCount);
    put16(&page[tdef::kColumns], columnCount);
    put32(&page[tdef::kIndexes], 0);
    put32(&page[tdef::kRealIndexes], 0);
    put32(&page[tdef::kUsageMap], definition.usageMap);
    put32(&page[tdef::kFreeMap], definition.freeMap);

    std::size_t pos = tdef::kColumnDescriptors;
    for (const auto& c : shape.columns) {
        std::uint8_t* d = &page[pos];
        d[column::kType] = static_cast<std::uint8_t>(c.type);
        put16(d + column::kNumber, c.number);
        put16(d + column::kVarIndex, c.varIndex);
        put16(d + column::kNumberAgain, c.number);
        put16(d + column::kUnknownOne, 1);
        put16(d + column::kSortOrder, definition.sortOrder);
        put16(d + column::kCodePage, definition.codePage);
        d[column::kFlags] = static_cast<std::uint8_t>((c.fixed ? column::kFixedLength : 0) | column::kNullable);
        put16(d + column::kFixedOffset, c.fixedOffset);
        put16(d + column::kLength, c.length);
        pos += tdef::kDescriptorSize;
    }
    for (const auto& c : shape.columns) {
        page[pos] = static_cast<std::uint8_t>(c.name.size());
        std::memcpy(&page[pos + 1], c.name.data(), c.name.size());
        pos += 1 + c.name.size();
    }
    // No long-value column maps follow: the list is empty.
    put16(&page[pos], 0xFFFF);
    return true;
}

std::string buildUsageMap(PageStore& store, const std::vector<std::uint32_t>& dataPages)
{
    const std::uint32_t first = dataPages.empty() ? 0 : dataPages.front();
    const std::uint32_t last = dataPages.empty() ? 0 : dataPages.back();
    if (last - first < usageMap::kType0Pages) {
        std::string map(usageMap::kType0Length, '\0');
        auto* bytes = reinterpret_cast<std::uint8_t*>(map.data());
        bytes[0] = 0x00;
        put32(bytes + 1, first);
        for (std::uint32_t p : dataPages)
            setBit(bytes + 5, p - first);
        return map;
    }

    const std::size_t bitmapCount = last / usageMap::kPagesPerBitmapPage + 1;
    std::string map(1 + 4 * bitmapCount, '\0');
    if (map.size() > kMaxRowLength)
        return {};
    auto* bytes = reinterpret_cast<std::uint8_t*>(map.data());
    bytes[0] = 0x01;
    std::vector<std::uint32_t> bitmapPages(bitmapCount, 0);
    for (std::uint32_t p : dataPages) {
        const std::size_t index = p / usageMap::kPagesPerBitmapPage;
        if (bitmapPages[index] == 0) {
            bitmapPages[index] = store.allocate();
            Page& bp = store[bitmapPages[index]];
            bp[0] = usageMap::kBitmapPageType;
            bp[1] = 0x01;
            put32(bytes + 1 + 4 * index, bitmapPages[index]);
        }
        setBit(&store[bitmapPages[index]][usageMap::kBitmapPageHeader], p % usageMap::kPagesPerBitmapPage);
    }
    return map;
}

std::string buildGlobalMap(std::uint32_t pageCount)
{
    std::string map(usageMap::kType0Length, '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(map.data());
    for (std::uint32_t p = pageCount; p < usageMap::kType0Pages; ++p)
        setBit(bytes + 5, p);
    return map;
}

}  // namespace ormis::jet::jet3
