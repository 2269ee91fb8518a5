// Where the parameters live: the file, its table and the columns read.
#pragma once

#include "jet/types.h"
#include "lookup/quantities.h"

#include <array>

namespace ormis::lookup {

inline constexpr char kDatabaseFile[] = "trans.mdb";  // bare: resolved against the working directory
inline constexpr char kTableName[] = "transistor";

inline constexpr char kNameColumn[] = "transname";  // text, the search key

// Read when the file has them (older files do not): the user's remark on the
// record's values and the full citation of their sources; and the structure
// (n-p-n, p-n-p), which the record carries for the faces that show it.
inline constexpr char kRemarkColumn[] = "remark";
inline constexpr char kSourceColumn[] = "source";
inline constexpr char kStructureColumn[] = "structure";

// The columns of the six parameter lines, Text2 to Text7, from the table of quantities.
inline constexpr std::array<const char*, kQuantityCount> kParameterColumns = [] {
    std::array<const char*, kQuantityCount> columns{};
    for (std::size_t i = 0; i < kQuantityCount; ++i)
        columns[i] = kQuantities[i].column.data();
    return columns;
}();

struct ReadColumn {
    const char* name;
    ColumnKind kind;
    bool required;  // the window ends with 3265 without it; the others only lose their tooltips
};

// Every column the window reads: the key, the six quantities, then the remark and source of
// the tooltips.
inline constexpr std::array<ReadColumn, kQuantityCount + 3> kReadColumns = [] {
    std::array<ReadColumn, kQuantityCount + 3> columns{};
    columns[0] = {kNameColumn, ColumnKind::Text, true};
    for (std::size_t i = 0; i < kQuantityCount; ++i)
        columns[i + 1] = {kQuantities[i].column.data(), kQuantities[i].kind, true};
    columns[kQuantityCount + 1] = {kRemarkColumn, ColumnKind::Text, false};
    columns[kQuantityCount + 2] = {kSourceColumn, ColumnKind::Text, false};
    return columns;
}();

// Text and memo columns hold text; byte, integer, long, currency, single, double and numeric hold numbers.
bool holdsKind(jet::ColumnType type, ColumnKind kind);

}  // namespace ormis::lookup
