#include "lookup/transistor_table.h"

namespace ormis::lookup {

bool holdsKind(jet::ColumnType type, ColumnKind kind)
{
    switch (type) {
    case jet::ColumnType::Text:
    case jet::ColumnType::Memo: return kind == ColumnKind::Text;
    case jet::ColumnType::Byte:
    case jet::ColumnType::Integer:
    case jet::ColumnType::Long:
    case jet::ColumnType::Currency:
    case jet::ColumnType::Single:
    case jet::ColumnType::Double:
    case jet::ColumnType::Numeric: return kind == ColumnKind::Number;
    default: return false;
    }
}

}  // namespace ormis::lookup
