// Where the parameters live: the file, its table and the columns read.
#pragma once

#include "jet/types.h"

namespace ormis::lookup {

inline constexpr char kDatabaseFile[] = "trans.mdb";  // bare: resolved against the working directory
inline constexpr char kTableName[] = "transistor";

inline constexpr char kNameColumn[] = "transname";  // text, the search key
inline constexpr char kUkeColumn[] = "Uke";         // collector-emitter voltage, V
inline constexpr char kIkmaxColumn[] = "Ikmax";     // pulse collector current, mA
inline constexpr char kIkColumn[] = "Ik";           // constant collector current, mA
inline constexpr char kFgrColumn[] = "Fgr";         // limit frequency fгр in common emitter, MHz
inline constexpr char kPrassColumn[] = "Prass";     // dissipated power, mW
inline constexpr char kBetaColumn[] = "beta";       // text: static h21э, min (typical) max

// The columns of the six parameter lines, Text2 to Text7.
inline constexpr const char* kParameterColumns[] = {kUkeColumn, kIkmaxColumn, kIkColumn,
                                                    kFgrColumn, kPrassColumn, kBetaColumn};

// Read when the file has them (older files do not): the user's remark on the
// record's values and the full citation of their sources.
inline constexpr char kRemarkColumn[] = "remark";
inline constexpr char kSourceColumn[] = "source";

// What a column must hold for the window to show it as it means to.
enum class ColumnKind { Text, Number };

struct ReadColumn {
    const char* name;
    ColumnKind kind;
    bool required;  // the window ends with 3265 without it; the others only lose their tooltips
};

// Every column the window reads: the key, the five numbers and beta, then the
// remark and source of the tooltips.
inline constexpr ReadColumn kReadColumns[] = {
    {kNameColumn, ColumnKind::Text, true},    {kUkeColumn, ColumnKind::Number, true},
    {kIkmaxColumn, ColumnKind::Number, true}, {kIkColumn, ColumnKind::Number, true},
    {kFgrColumn, ColumnKind::Number, true},   {kPrassColumn, ColumnKind::Number, true},
    {kBetaColumn, ColumnKind::Text, true},    {kRemarkColumn, ColumnKind::Text, false},
    {kSourceColumn, ColumnKind::Text, false},
};

// Text and memo columns hold text; byte, integer, long, currency, single, double and numeric hold numbers.
bool holdsKind(jet::ColumnType type, ColumnKind kind);

}  // namespace ormis::lookup
