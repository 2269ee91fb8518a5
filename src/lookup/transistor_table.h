// Where the parameters live: the file, its table and the columns read.
#pragma once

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

}  // namespace ormis::lookup
