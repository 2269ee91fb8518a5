#include "jet/read/table_definition.h"

#include <algorithm>

#include "jet/error_messages.h"
#include "jet/read/page_reader.h"

namespace ormis::jet {
namespace {

// The definition's pages joined: the first page whole, each continuation
// page from its data start (docs "Table definition", continuation).
Result<std::vector<std::uint8_t>> joinDefinitionPages(const PageSource& pages, std::uint32_t first)
{
    const JetFormat& f = pages.format();
    std::vector<std::uint8_t> joined;
    std::vector<std::uint8_t> buffer(f.pageSize);
    std::vector<std::uint32_t> seen;
    std::uint32_t page = first, fromPage = 0, fromOffset = 0;
    while (true) {
        if (std::find(seen.begin(), seen.end(), page) != seen.end() || seen.size() >= kMaxDefinitionPages)
            return damagedError(pages.path(), fromPage, fromOffset);  // a cycle, or a chain no table needs
        seen.push_back(page);
        if (auto r = pages.read(page, buffer, fromPage, fromOffset); !r)
            return r.error();
        if (buffer[0] != kTableDefinitionPageType)
            return damagedError(pages.path(), page, 0);
        std::size_t start = joined.empty() ? 0 : f.tableDefinition.continuationStart;
        joined.insert(joined.end(), buffer.begin() + static_cast<std::ptrdiff_t>(start), buffer.end());
        std::uint32_t next = loadU32(buffer.data() + f.tableDefinition.nextPageOffset);
        if (next == 0)
            return joined;
        fromPage = page;
        fromOffset = f.tableDefinition.nextPageOffset;
        page = next;
    }
}

}  // namespace

Result<TableDefinition> readTableDefinition(const PageSource& pages, const TextDecoder& text, std::uint32_t page)
{
    const JetFormat& f = pages.format();
    const auto& td = f.tableDefinition;
    auto joined = joinDefinitionPages(pages, page);
    if (!joined)
        return joined.error();
    PageReader r(*joined, page, pages.path());

    TableDefinition def;
    def.page = page;
    auto rowCount = r.u32(td.rowCountOffset);
    auto varCount = r.u16(td.varColumnCountOffset);
    auto columnCount = r.u16(td.columnCountOffset);
    auto realIndexCount = r.u32(td.realIndexCountOffset);
    auto usageMap = r.u32(td.usageMapOffset);
    if (!rowCount)
        return rowCount.error();
    if (!varCount)
        return varCount.error();
    if (!columnCount)
        return columnCount.error();
    if (!realIndexCount)
        return realIndexCount.error();
    if (!usageMap)
        return usageMap.error();
    def.rowCount = *rowCount;
    def.varColumnCount = *varCount;
    def.usageMap = *usageMap;

    // Each bound is checked against the joined size before it is used, in 64 bits.
    const std::uint64_t columnsStart = td.realIndexStart + std::uint64_t{*realIndexCount} * td.realIndexEntrySize;
    const std::uint64_t namesStart = columnsStart + std::uint64_t{*columnCount} * td.column.entrySize;
    if (namesStart > joined->size())
        return r.damaged(td.realIndexCountOffset);

    def.columns.reserve(*columnCount);
    std::size_t nameAt = static_cast<std::size_t>(namesStart);
    for (std::uint16_t i = 0; i < *columnCount; ++i) {
        auto entry =
            r.span(static_cast<std::size_t>(columnsStart) + std::size_t{i} * td.column.entrySize, td.column.entrySize);
        if (!entry)
            return entry.error();
        const std::uint8_t* e = entry->data();
        Column c;
        c.type = static_cast<ColumnType>(e[td.column.typeOffset]);
        c.number = loadU16(e + td.column.numberOffset);
        c.varIndex = loadU16(e + td.column.varIndexOffset);
        c.fixedLength = (e[td.column.flagsOffset] & 0x01) != 0;
        c.fixedOffset = loadU16(e + td.column.fixedOffsetOffset);
        c.length = loadU16(e + td.column.lengthOffset);
        if (c.type == ColumnType::Numeric && td.column.precisionOffset >= 0) {
            c.precision = e[td.column.precisionOffset];
            c.scale = e[td.column.scaleOffset];
        }
        // Boolean lives in the null mask only, whatever its flags say.
        if (c.type == ColumnType::Boolean)
            c.fixedLength = true;

        std::size_t nameLength;
        if (td.nameLengthSize == 1) {
            auto n = r.u8(nameAt);
            if (!n)
                return n.error();
            nameLength = *n;
        } else {
            auto n = r.u16(nameAt);
            if (!n)
                return n.error();
            nameLength = *n;
        }
        auto name = r.span(nameAt + td.nameLengthSize, nameLength);
        if (!name)
            return name.error();
        text.decode(*name, c.name);
        nameAt += td.nameLengthSize + nameLength;
        def.columns.push_back(std::move(c));
    }

    std::stable_sort(def.columns.begin(), def.columns.end(),
                     [](const Column& a, const Column& b) { return a.number < b.number; });
    std::uint16_t fixedSeen = 0;
    for (auto& c : def.columns) {
        if (c.fixedLength)
            c.fixedOrdinal = fixedSeen++;
    }
    return def;
}

}  // namespace ormis::jet
