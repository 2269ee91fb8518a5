#include "lookup/number_text.h"

#include "text/decimal_text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace ormis::lookup {
namespace {

// The sign place, then the digits with any zero before the point dropped.
std::string withSignPlace(bool negative, std::string_view magnitude)
{
    if (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] == '.')
        magnitude.remove_prefix(1);
    std::string out(1, negative ? '-' : ' ');
    out += magnitude;
    return out;
}

template <class Int> std::string wholeNumber(Int v)
{
    char buf[24];
    const bool negative = v < 0;
    const auto magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
    return withSignPlace(negative, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

// The general form turns to the exponent form exactly when BASIC does: for a decimal
// exponent below -4 or at least the precision. BASIC writes the exponent's E in upper case.
template <class Float> std::string floatingNumber(Float v, int significantDigits)
{
    if (v == 0)
        return " 0";  // also -0
    const bool negative = v < 0;
    std::string magnitude = text::generalDecimal(negative ? -v : v, significantDigits);
    for (char& c : magnitude)
        if (c == 'e')
            c = 'E';
    return withSignPlace(negative, magnitude);
}

// digits is a decimal magnitude without a point; the last `scale` of them are the fraction.
std::string scaledNumber(bool negative, std::string digits, std::size_t scale)
{
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    if (whole.empty() && fraction.empty())
        return " 0";
    std::string out(1, negative ? '-' : ' ');
    out += whole;
    if (!fraction.empty())
        out += "." + fraction;
    return out;
}

std::string currencyNumber(jet::Currency c)
{
    const bool negative = c.tenThousandths < 0;
    const auto magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(c.tenThousandths)
                                    : static_cast<std::uint64_t>(c.tenThousandths);
    return scaledNumber(negative, std::to_string(magnitude), 4);
}

}  // namespace

std::optional<std::string> N(const jet::Value& value)
{
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                          std::is_same_v<T, std::int32_t>)
                return wholeNumber(v);
            else if constexpr (std::is_same_v<T, float>)
                return floatingNumber(v, 7);
            else if constexpr (std::is_same_v<T, double>)
                return floatingNumber(v, 15);
            else if constexpr (std::is_same_v<T, jet::Currency>)
                return currencyNumber(v);
            else if constexpr (std::is_same_v<T, jet::Numeric>)
                return scaledNumber(v.negative, v.digits.empty() ? "0" : v.digits, v.scale);
            else
                return std::nullopt;
        },
        value);
}

}  // namespace ormis::lookup
