#include "jet/column_types.h"

#include <array>
#include <optional>
#include <type_traits>
#include <variant>

#include "jet/read/value_decoders.h"

namespace ormis::jet {
namespace {

template <class T, class... Alternatives> consteval std::size_t indexIn(const std::variant<Alternatives...>*)
{
    constexpr bool same[] = {std::is_same_v<T, Alternatives>...};
    for (std::size_t i = 0; i < sizeof...(Alternatives); ++i)
        if (same[i])
            return i;
    return sizeof...(Alternatives);
}
// is<T>: the index of T among Value's alternatives.
template <class T> constexpr std::size_t is = indexIn<T>(static_cast<const Value*>(nullptr));

// The table. The switch has no default and a missing case is an error here, so
// a type added to ColumnType does not build until it has its row.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::optional<ColumnTypeRow> rowOf(ColumnType type)
{
    using enum ColumnType;
    using enum CellPlace;
    using R = ColumnTypeRow;
    // clang-format off
    switch (type) {
    //                       title                          place      size decoder         value              Jet 3
    case Boolean:  return R{"логический",                   NullMask,  0,   nullptr,        is<bool>,          true};
    case Byte:     return R{"байт",                         Fixed,     1,   decodeByte,     is<std::uint8_t>,  true};
    case Integer:  return R{"целое",                        Fixed,     2,   decodeInteger,  is<std::int16_t>,  true};
    case Long:     return R{"длинное целое",                Fixed,     4,   decodeLong,     is<std::int32_t>,  true};
    case Currency: return R{"денежный",                     Fixed,     8,   decodeCurrency, is<jet::Currency>, true};
    case Single:   return R{"одинарное с плавающей точкой", Fixed,     4,   decodeSingle,   is<float>,         true};
    case Double:   return R{"двойное с плавающей точкой",   Fixed,     8,   decodeDouble,   is<double>,        true};
    case DateTime: return R{"дата/время",                   Fixed,     8,   decodeDateTime, is<jet::DateTime>, true};
    case Binary:   return R{"двоичный",                     Variable,  0,   decodeBinary,   is<Bytes>,         true};
    case Text:     return R{"текстовый",                    Variable,  0,   decodeText,     is<std::string>,   true};
    case Ole:      return R{"поле объекта OLE",             LongValue, 0,   decodeOle,      is<Bytes>,         false};
    case Memo:     return R{"MEMO",                         LongValue, 0,   decodeMemo,     is<std::string>,   true};
    case Guid:     return R{"код репликации",               Fixed,     16,  decodeGuid,     is<jet::Guid>,     false};
    case Numeric:  return R{"действительное",               Fixed,     17,  decodeNumeric,  is<jet::Numeric>,  false};
    }
    // clang-format on
    return std::nullopt;  // a type byte this engine does not know
}
#pragma GCC diagnostic pop

constexpr std::array<std::optional<ColumnTypeRow>, 256> kRows = [] {
    std::array<std::optional<ColumnTypeRow>, 256> rows{};
    for (std::size_t b = 0; b < rows.size(); ++b)
        rows[b] = rowOf(static_cast<ColumnType>(b));
    return rows;
}();

// Each row agrees with itself: a size where the place takes one, a decoder
// where the value has bytes, a value that is one of Value's.
constexpr bool rowsAreWhole()
{
    for (const auto& row : kRows) {
        if (!row)
            continue;
        if ((row->place == CellPlace::Fixed) != (row->fixedSize > 0))
            return false;
        if ((row->place == CellPlace::NullMask) != (row->decoder == nullptr))
            return false;
        if (row->valueIndex >= std::variant_size_v<Value>)
            return false;
    }
    return true;
}
static_assert(rowsAreWhole());

}  // namespace

const ColumnTypeRow* columnTypeRow(ColumnType type)
{
    const auto& row = kRows[static_cast<std::uint8_t>(type)];
    return row ? &*row : nullptr;
}

std::uint16_t fixedSizeOf(ColumnType type, std::uint16_t declaredLength)
{
    const ColumnTypeRow* row = columnTypeRow(type);
    if (!row || row->place == CellPlace::Variable || row->place == CellPlace::LongValue)
        return declaredLength;
    return row->fixedSize;
}

ValueDecoder decoderFor(ColumnType type)
{
    const ColumnTypeRow* row = columnTypeRow(type);
    return row ? row->decoder : nullptr;
}

ColumnDecoding decodingOf(const Column& column)
{
    return {decoderFor(column.type), column.fixedLength ? fixedSizeOf(column.type, column.length) : std::uint16_t{0}};
}

std::string typeTitle(ColumnType type)
{
    if (const ColumnTypeRow* row = columnTypeRow(type))
        return row->title;
    return "неизвестный (" + std::to_string(static_cast<int>(type)) + ")";
}

}  // namespace ormis::jet
