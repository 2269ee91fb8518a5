#include <array>

#include "jet/error_messages.h"
#include "jet/read/table_definition.h"
#include "jet/read/value_decoders.h"

namespace ormis::jet {
namespace {

constexpr std::array<ValueDecoder, 0x11> kDecoders = [] {
    std::array<ValueDecoder, 0x11> t{};
    t[static_cast<int>(ColumnType::Byte)] = decodeByte;
    t[static_cast<int>(ColumnType::Integer)] = decodeInteger;
    t[static_cast<int>(ColumnType::Long)] = decodeLong;
    t[static_cast<int>(ColumnType::Currency)] = decodeCurrency;
    t[static_cast<int>(ColumnType::Single)] = decodeSingle;
    t[static_cast<int>(ColumnType::Double)] = decodeDouble;
    t[static_cast<int>(ColumnType::DateTime)] = decodeDateTime;
    t[static_cast<int>(ColumnType::Binary)] = decodeBinary;
    t[static_cast<int>(ColumnType::Text)] = decodeText;
    t[static_cast<int>(ColumnType::Ole)] = decodeOle;
    t[static_cast<int>(ColumnType::Memo)] = decodeMemo;
    t[static_cast<int>(ColumnType::Guid)] = decodeGuid;
    t[static_cast<int>(ColumnType::Numeric)] = decodeNumeric;
    return t;
}();

}  // namespace

ValueDecoder decoderFor(ColumnType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kDecoders.size() ? kDecoders[index] : nullptr;
}

ColumnDecoding decodingOf(const Column& column)
{
    return {decoderFor(column.type), column.fixedLength ? fixedSizeOf(column.type, column.length) : std::uint16_t{0}};
}

}  // namespace ormis::jet
