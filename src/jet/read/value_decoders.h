// One decoder per column type, each turning a field's bytes into a Value
// (docs/jet-format.md "Values"). Each type's decoder is named in its row of
// the type table (jet/column_types.h); a type without one is an error value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "jet/column.h"
#include "jet/column_types.h"
#include "jet/error.h"
#include "jet/error_messages.h"
#include "jet/read/page_source.h"
#include "jet/read/row_layout.h"
#include "jet/read/text_decoder.h"
#include "jet/types.h"

namespace ormis::jet {

struct DecodeContext {
    const PageSource& pages;
    const TextDecoder& text;
    std::vector<std::uint8_t>& scratchPage;  // for long values on other pages
    std::uint32_t page;                      // where the field is, for errors
    std::uint32_t offset;
};

Result<Value> decodeByte(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeInteger(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeLong(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeCurrency(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeSingle(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeDouble(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeDateTime(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeGuid(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeNumeric(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeText(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeBinary(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeMemo(const Column&, std::span<const std::uint8_t>, const DecodeContext&);
Result<Value> decodeOle(const Column&, std::span<const std::uint8_t>, const DecodeContext&);

// The 17 bytes of a NUMERIC value; nullopt for any other size.
std::optional<Numeric> numericOf(std::span<const std::uint8_t> bytes, std::uint8_t precision, std::uint8_t scale);

// The decoder of a type byte, or nullptr (Boolean has none: its value is its null-mask bit).
ValueDecoder decoderFor(ColumnType type);

// What reading a column takes beyond the row, the same for every row of a
// table: worked out once per cursor, not once per value.
struct ColumnDecoding {
    ValueDecoder decoder = nullptr;  // nullptr: Boolean, or a type without a decoder
    std::uint16_t fixedSize = 0;     // bytes in the fixed area; 0 for a variable column
};
ColumnDecoding decodingOf(const Column& column);

// The value of column in the row laid out by row; decoding is decodingOf(column).
// Inline: a scan asks this of every record.
inline Result<Value> decodeValue(const Column& column, const ColumnDecoding& decoding, const RowLayout& row,
                                 const DecodeContext& context)
{
    const bool present = row.present(column);
    if (!decoding.decoder) {
        if (column.type == ColumnType::Boolean)
            return Value{present};
        return damagedError(context.pages.path(), context.page, context.offset);
    }
    if (!present)
        return Value{Null{}};
    auto field = row.field(column, decoding.fixedSize);
    if (!field)
        return field.error();
    // A fixed column added after the row was written has no bytes in it.
    if (decoding.fixedSize != 0 && field->empty())
        return Value{Null{}};
    return decoding.decoder(column, *field, context);
}

}  // namespace ormis::jet
