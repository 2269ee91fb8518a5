#include "jet/types.h"

namespace ormis::jet {

std::string typeTitle(ColumnType type)
{
    switch (type) {
    case ColumnType::Boolean: return "логический";
    case ColumnType::Byte: return "байт";
    case ColumnType::Integer: return "целое";
    case ColumnType::Long: return "длинное целое";
    case ColumnType::Currency: return "денежный";
    case ColumnType::Single: return "одинарное с плавающей точкой";
    case ColumnType::Double: return "двойное с плавающей точкой";
    case ColumnType::DateTime: return "дата/время";
    case ColumnType::Text: return "текстовый";
    case ColumnType::Memo: return "MEMO";
    case ColumnType::Binary: return "двоичный";
    case ColumnType::Ole: return "поле объекта OLE";
    case ColumnType::Guid: return "код репликации";
    case ColumnType::Numeric: return "действительное";
    }
    return "неизвестный (" + std::to_string(static_cast<int>(type)) + ")";
}

}  // namespace ormis::jet
