// The columns of the real table, in its order, from the table of quantities
// (lookup/quantities.h): transname, then the six quantities. The fixtures and the benchmarks
// write their tables with it, so a new quantity reaches them too.
#pragma once

#include "jet/write/jet3_writer.h"
#include "lookup/quantities.h"
#include "lookup/transistor_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ormis::test {

// Numbers as Singles, as the bundled table has them; texts `textWidth` wide.
inline std::vector<jet::ColumnSpec> transistorTableColumns(std::uint16_t textWidth = 50)
{
    std::vector<jet::ColumnSpec> columns{{lookup::kNameColumn, jet::ColumnType::Text, 20}};
    for (const lookup::Quantity& q : lookup::kQuantities)
        columns.push_back(q.kind == lookup::ColumnKind::Number
                              ? jet::ColumnSpec{std::string(q.column), jet::ColumnType::Single}
                              : jet::ColumnSpec{std::string(q.column), jet::ColumnType::Text, textWidth});
    return columns;
}

}  // namespace ormis::test
