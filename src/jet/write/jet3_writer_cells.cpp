#include "jet/write/jet3_writer_cells.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "jet/codepage.h"
#include "jet/column_types.h"
#include "jet/write/jet3_writer_layout.h"
#include "text/utf8.h"

namespace ormis::jet::jet3 {
namespace {

JetError invalid(const std::string& where, const std::string& what, const std::string& subject)
{
    return JetError{ErrorNumber::InvalidArgument, where + ": " + what + ".", subject};
}

template <class T> void putFixed(std::vector<std::uint8_t>& area, std::size_t offset, T value)
{
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    std::memcpy(area.data() + offset, bytes, sizeof(T));
}

void setBit(std::vector<std::uint8_t>& mask, std::size_t bit)
{
    mask[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
}

// Each column type the writer writes takes exactly one Value alternative.
bool holdsTypeOf(const Value& v, const ColumnTypeRow* type)
{
    return type && type->writtenByJet3 && v.index() == type->valueIndex;
}

void putFixedValue(std::vector<std::uint8_t>& area, std::size_t offset, const Value& v)
{
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                          std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, double>)
                putFixed(area, offset, x);
            else if constexpr (std::is_same_v<T, Currency>)
                putFixed(area, offset, x.tenThousandths);
            else if constexpr (std::is_same_v<T, DateTime>)
                putFixed(area, offset, x.days);
        },
        v);
}

}  // namespace

Result<std::string> encodeText(std::string_view utf8, int codePage, const std::string& where,
                               const std::string& subject)
{
    if (utf8.find('\0') != std::string_view::npos)
        return invalid(where, "символ NUL (\\x00) недопустим", subject);
    if (auto bytes = encodeSingleByte(utf8, codePage))
        return std::move(*bytes);
    // Find the culprit to name it: the first character that fails on its own.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = text::codePointAt(utf8, i);
        if (!cp)
            break;
        const std::size_t len = cp->length;
        const std::string_view ch = utf8.substr(i, len);
        if (!encodeSingleByte(ch, codePage))
            return invalid(
                where, "символа «" + std::string(ch) + "» нет в кодовой странице " + std::to_string(codePage), subject);
        i += len;
    }
    return invalid(where, "текст не в кодировке UTF-8", subject);
}

Result<EncodedRow> encodeRow(const RowShape& shape, const std::vector<std::string>& utf8Names,
                             const std::vector<Value>& values, int codePage, const std::string& record)
{
    if (values.size() != shape.columns.size())
        return invalid(record,
                       std::to_string(values.size()) + " значений вместо " + std::to_string(shape.columns.size()), "");

    EncodedRow row{emptyCells(shape), {}};
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
        const ColumnLayout& c = shape.columns[i];
        const Value& v = values[i];
        const std::string where = record + ", столбец «" + utf8Names[i] + "»";
        const ColumnTypeRow* type = columnTypeRow(c.type);
        if (isNull(v)) {
            if (type && type->place == CellPlace::NullMask)
                return invalid(where, "логическое поле не может быть пустым (Null)", utf8Names[i]);
            continue;  // null bit stays clear; a variable column gets no bytes
        }
        if (!holdsTypeOf(v, type))
            return invalid(where, "значение не подходит к типу столбца «" + typeTitle(c.type) + "»", utf8Names[i]);
        if (type->place == CellPlace::NullMask) {
            if (std::get<bool>(v))
                setBit(row.cells.nullMask, c.number);
            continue;
        }
        setBit(row.cells.nullMask, c.number);
        if (c.fixed) {
            putFixedValue(row.cells.fixed, c.fixedOffset, v);
            continue;
        }
        std::string bytes;
        if (const auto* b = std::get_if<Bytes>(&v)) {
            bytes.assign(b->begin(), b->end());
        } else {
            auto text = encodeText(std::get<std::string>(v), codePage, where, utf8Names[i]);
            if (!text)
                return text.error();
            bytes = std::move(*text);
        }
        if (type->place == CellPlace::LongValue) {
            if (bytes.size() > memo::kMaxLength)
                return invalid(where, "текст MEMO длиннее " + std::to_string(memo::kMaxLength) + " байт", utf8Names[i]);
            row.memoSlots.push_back(c.varIndex);
        } else if (bytes.size() > c.length) {
            return invalid(where,
                           "длина " + std::to_string(bytes.size()) + " байт больше размера поля " +
                               std::to_string(c.length),
                           utf8Names[i]);
        }
        row.cells.var[c.varIndex] = std::move(bytes);
    }
    return row;
}

}  // namespace ormis::jet::jet3
