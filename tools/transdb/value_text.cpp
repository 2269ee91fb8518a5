#include "transdb/value_text.h"

#include "text/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace transdb {

using ormis::jet::ColumnType;
using ormis::jet::Value;

namespace {

template <class T> std::optional<T> parseFloat(std::string_view s)
{
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int64_t> parseInteger(std::string_view s, std::int64_t min, std::int64_t max)
{
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
        return std::nullopt;
    return v;
}

// The fewest digits that read back as v, as to_chars writes them, also where the standard
// library has no floating-point to_chars.
template <class T> std::string shortest(T v) { return ormis::text::shortestDecimal(v); }

std::string hex(const std::uint8_t* b, std::size_t n)
{
    static const char* kDigits = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += kDigits[b[i] >> 4];
        s += kDigits[b[i] & 0xF];
    }
    return s;
}

// Days since 1899-12-30 as "YYYY-MM-DD HH:MM:SS" (to the second).
std::string formatDate(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return shortest(days);
    auto seconds = static_cast<std::int64_t>(std::llround(days * 86400.0));
    std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const std::int64_t secOfDay = seconds - day * 86400;
    // Civil date from days since 1970-01-01 (H. Hinnant's algorithm).
    const std::int64_t z = day - 25569 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    char buf[128];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(secOfDay / 3600),
                  static_cast<long long>(secOfDay / 60 % 60), static_cast<long long>(secOfDay % 60));
    return buf;
}

std::string formatDecimal(bool negative, std::string digits, int scale)
{
    if (scale > 0) {
        if (digits.size() <= static_cast<std::size_t>(scale))
            digits.insert(0, scale - digits.size() + 1, '0');
        digits.insert(digits.size() - scale, ".");
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    return (negative && digits != "0" ? "-" : "") + digits;
}

}  // namespace

std::string escapeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescapeText(std::string_view cell)
{
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out += cell[i];
            continue;
        }
        switch (cell[i + 1]) {
        case '\\':
            out += '\\';
            ++i;
            break;
        case 't':
            out += '\t';
            ++i;
            break;
        case 'n':
            out += '\n';
            ++i;
            break;
        case 'r':
            out += '\r';
            ++i;
            break;
        default: out += '\\';  // any other backslash is an ordinary character
        }
    }
    return out;
}

std::optional<Value> parseCell(std::string_view cell, ColumnType type, std::string& why)
{
    if (cell.empty() || cell == "\\N")
        return Value{ormis::jet::Null{}};
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo: return Value{unescapeText(cell)};
    case ColumnType::Single:
        if (auto v = parseFloat<float>(cell))
            return Value{*v};
        why = "ожидается число одинарной точности с точкой в дробной части (например 0.25 или 1e-3)";
        return std::nullopt;
    case ColumnType::Double:
        if (auto v = parseFloat<double>(cell))
            return Value{*v};
        why = "ожидается число двойной точности с точкой в дробной части (например 0.25 или 1e-3)";
        return std::nullopt;
    case ColumnType::Byte:
        if (auto v = parseInteger(cell, 0, 255))
            return Value{static_cast<std::uint8_t>(*v)};
        why = "ожидается целое число от 0 до 255";
        return std::nullopt;
    case ColumnType::Integer:
        if (auto v = parseInteger(cell, INT16_MIN, INT16_MAX))
            return Value{static_cast<std::int16_t>(*v)};
        why = "ожидается целое число от -32768 до 32767";
        return std::nullopt;
    case ColumnType::Long:
        if (auto v = parseInteger(cell, INT32_MIN, INT32_MAX))
            return Value{static_cast<std::int32_t>(*v)};
        why = "ожидается целое число от -2147483648 до 2147483647";
        return std::nullopt;
    case ColumnType::Boolean:
        if (cell == "1" || cell == "true")
            return Value{true};
        if (cell == "0" || cell == "false")
            return Value{false};
        why = "ожидается 1, 0, true или false";
        return std::nullopt;
    default: why = "этот тип столбца не поддерживается"; return std::nullopt;
    }
}

std::string formatCell(const Value& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, ormis::jet::Null>)
                return "\\N";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "1" : "0";
            else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                               std::is_same_v<T, std::int32_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return shortest(v);
            else if constexpr (std::is_same_v<T, ormis::jet::Currency>) {
                const std::int64_t q = v.tenThousandths;
                const auto magnitude = q < 0 ? 0 - static_cast<std::uint64_t>(q) : static_cast<std::uint64_t>(q);
                return formatDecimal(q < 0, std::to_string(magnitude), 4);
            } else if constexpr (std::is_same_v<T, ormis::jet::DateTime>)
                return formatDate(v.days);
            else if constexpr (std::is_same_v<T, std::string>)
                return escapeText(v);
            else if constexpr (std::is_same_v<T, ormis::jet::Bytes>)
                return "0x" + hex(v.data(), v.size());
            else if constexpr (std::is_same_v<T, ormis::jet::Guid>) {
                // The first three groups are stored little-endian.
                static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
                std::uint8_t b[16];
                for (int i = 0; i < 16; ++i)
                    b[i] = v.bytes[kOrder[i]];
                const std::string h = hex(b, 16);
                return "{" + h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) +
                    "-" + h.substr(20) + "}";
            } else
                return formatDecimal(v.negative, v.digits, v.scale);
        },
        value);
}

}  // namespace transdb
