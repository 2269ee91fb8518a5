#include "jet/write/jet3_writer_row.h"

#include <algorithm>

#include "jet/column_types.h"

namespace ormis::jet::jet3 {

std::uint16_t fixedSize(ColumnType type)
{
    const ColumnTypeRow* row = columnTypeRow(type);
    return row ? row->fixedSize : 0;
}

bool isFixed(ColumnType type)
{
    const ColumnTypeRow* row = columnTypeRow(type);
    return row && (row->place == CellPlace::NullMask || row->place == CellPlace::Fixed);
}

RowShape layOutColumns(std::vector<ColumnLayout> columns)
{
    RowShape shape;
    std::uint16_t number = 0;
    for (auto& c : columns) {
        c.number = number++;
        c.fixed = isFixed(c.type);
        c.varIndex = shape.varCount;
        if (c.fixed) {
            c.fixedOffset = shape.fixedLength;
            // Access 97 records 1 as a Boolean's length although it takes no room in the row.
            c.length = c.type == ColumnType::Boolean ? 1 : fixedSize(c.type);
            shape.fixedLength = static_cast<std::uint16_t>(shape.fixedLength + fixedSize(c.type));
        } else {
            c.fixedOffset = 0;
            ++shape.varCount;
        }
    }
    shape.columns = std::move(columns);
    return shape;
}

RowCells emptyCells(const RowShape& shape)
{
    RowCells cells;
    cells.nullMask.assign((shape.columns.size() + 7) / 8, 0);
    cells.fixed.assign(shape.fixedLength, 0);
    cells.var.assign(shape.varCount, std::string());
    return cells;
}

std::optional<std::string> packRow(const RowShape& shape, const RowCells& cells)
{
    std::string row;
    row += static_cast<char>(shape.columns.size());
    row.append(cells.fixed.begin(), cells.fixed.end());
    if (shape.varCount == 0) {
        row.append(cells.nullMask.begin(), cells.nullMask.end());
        return row;
    }

    // offsets[n] is eod, the end of the variable data.
    std::vector<std::size_t> offsets;
    offsets.reserve(cells.var.size() + 1);
    for (const auto& v : cells.var) {
        offsets.push_back(row.size());
        row += v;
    }
    const std::size_t eod = row.size();
    offsets.push_back(eod);

    const std::size_t n = shape.varCount;
    const std::size_t maskLength = cells.nullMask.size();
    const std::size_t realJumps = eod / 256;
    std::size_t jumps = realJumps;
    auto lengthWith = [&](std::size_t j) { return eod + (n + 1) + j + 1 + maskLength; };
    if ((lengthWith(jumps) - 1) / 256 != jumps) {
        ++jumps;  // the reader will count one more entry than there are boundaries: a dummy
        if ((lengthWith(jumps) - 1) / 256 != jumps)
            return std::nullopt;
    }

    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
        row += static_cast<char>(*it & 0xFF);
    // Entries go from the lowest address up, so the highest boundary comes first.
    if (jumps > realJumps)
        row += static_cast<char>(0xFF);
    for (std::size_t k = realJumps; k-- > 0;) {
        const auto first =
            std::find_if(offsets.begin(), offsets.end(), [&](std::size_t o) { return o >= 256 * (k + 1); });
        row += static_cast<char>(first - offsets.begin());
    }
    row += static_cast<char>(n);
    row.append(cells.nullMask.begin(), cells.nullMask.end());
    return row;
}

}  // namespace ormis::jet::jet3
