#include "text/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace ormis::text {
namespace {

// A finite magnitude's significant digits and decimal exponent: value = 0.d1d2d3... x 10^(exponent+1).
struct Digits {
    std::string digits;  // no leading zero (a lone "0" for zero)
    int exponent = 0;
};

// printf's %.*e rounds correctly; its decimal point is the locale's, so only the digits
// and the exponent are taken from it.
Digits roundedDigits(double magnitude, int count)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, magnitude);
    Digits d;
    const char* p = buf;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return d;
}

void dropTrailingZeros(Digits& d)
{
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

std::string exponentForm(const Digits& d)
{
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1)
        out.append(".").append(d.digits, 1);
    const int e = std::abs(d.exponent);
    out += d.exponent < 0 ? "e-" : "e+";
    if (e < 10)
        out += '0';
    return out + std::to_string(e);
}

std::string fixedForm(const Digits& d)
{
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= n)
        return d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - n), '0');
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
        d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

// The digits with one added to or taken from the last place, carried or borrowed through.
Digits neighbour(Digits d, int step)
{
    int i = static_cast<int>(d.digits.size()) - 1;
    if (step > 0) {
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(0, "1");
            d.digits.pop_back();
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    } else {
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '0')
            d.digits[static_cast<std::size_t>(i--)] = '9';
        if (i < 0)
            return {};
        --d.digits[static_cast<std::size_t>(i)];
        if (d.digits[0] == '0') {
            if (d.digits.size() == 1)
                return {};
            d.digits.erase(0, 1);
            d.digits += '9';
            --d.exponent;
        }
    }
    return d;
}

// Read back without a decimal point, so no locale can change the reading.
template <class Float> bool readsBackAs(const Digits& d, Float v)
{
    if (d.digits.empty())
        return false;
    const std::string text = d.digits + "e" + std::to_string(d.exponent + 1 - static_cast<int>(d.digits.size()));
    if constexpr (sizeof(Float) == sizeof(float))
        return std::strtof(text.c_str(), nullptr) == v;
    else
        return std::strtod(text.c_str(), nullptr) == v;
}

// NaN, the infinities and the zeros, as to_chars writes them; nullopt for any other number.
std::optional<std::string> specialText(double v)
{
    if (std::isnan(v))
        return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    if (v == 0)
        return std::signbit(v) ? "-0" : "0";
    return std::nullopt;
}

// The shortest digits that read back as v; of several, the nearest to v. The correctly
// rounded ones are the nearest; where the rounding interval is lopsided (just above a power
// of two) a neighbour of theirs may read back when they do not.
template <class Float> std::string shortest(Float v)
{
    if (auto special = specialText(v))
        return *special;
    const double magnitude = std::fabs(static_cast<double>(v));
    const Float target = std::fabs(v);
    Digits d;
    for (int count = 1; count <= 17; ++count) {
        d = roundedDigits(magnitude, count);
        if (readsBackAs(d, target))
            break;
        const Digits up = neighbour(d, 1), down = neighbour(d, -1);
        if (readsBackAs(up, target) || readsBackAs(down, target)) {
            d = readsBackAs(up, target) ? up : down;
            break;
        }
    }
    dropTrailingZeros(d);
    const std::string exponent = exponentForm(d);
    std::string fixed = fixedForm(d);
    // A whole number in the fixed form is written exactly, every digit, as to_chars does;
    // its length is the same either way.
    if (d.exponent + 1 > static_cast<int>(d.digits.size()) && fixed.size() <= exponent.size()) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", magnitude);
        fixed = buf;
    }
    return (v < 0 ? "-" : "") + (fixed.size() <= exponent.size() ? fixed : exponent);
}

}  // namespace

// %g: the exponent form for a decimal exponent below -4 or at least the precision, else the
// fixed form; trailing zeros dropped either way.
std::string generalDecimal(double v, int significantDigits)
{
    if (auto special = specialText(v))
        return *special;
    Digits d = roundedDigits(std::fabs(v), significantDigits);
    dropTrailingZeros(d);
    const bool exponent = d.exponent < -4 || d.exponent >= significantDigits;
    return (v < 0 ? "-" : "") + (exponent ? exponentForm(d) : fixedForm(d));
}

std::string shortestDecimal(float v) { return shortest(v); }
std::string shortestDecimal(double v) { return shortest(v); }

}  // namespace ormis::text
