#include "text/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using ormis::text::generalDecimal;
using ormis::text::shortestDecimal;

namespace {

struct GeneralCase {
    double value;
    int digits;
    const char* text;
};

// The places where %g changes form, rounds up into a new decade, or drops zeros.
const GeneralCase kGeneralCases[] = {
    {0.0, 7, "0"},
    {-0.0, 7, "-0"},
    {2.5, 7, "2.5"},
    {25, 7, "25"},
    {0.5, 15, "0.5"},
    {12345678.0, 7, "1.234568e+07"},
    {1234567.0, 7, "1234567"},
    {9999999.5, 7, "1e+07"},
    {0.0001, 7, "0.0001"},
    {0.00001, 7, "1e-05"},
    {-3.25, 7, "-3.25"},
    {1e100, 15, "1e+100"},
    {0.1f, 7, "0.1"},
    {0.1f, 15, "0.100000001490116"},
    // A damaged file can hold any bits in a Single: written as to_chars writes them.
    {std::numeric_limits<double>::infinity(), 7, "inf"},
    {-std::numeric_limits<double>::infinity(), 7, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), 7, "nan"},
};

struct ShortestCase {
    double value;
    bool single;
    const char* text;
};

const ShortestCase kShortestCases[] = {
    {0.1f, true, "0.1"},
    {0.1, false, "0.1"},
    {100000, false, "1e+05"},
    {123456, false, "123456"},
    {0.0001, false, "1e-04"},
    {0.001, false, "0.001"},
    {16777216.0f, true, "16777216"},
    {1e21, false, "1e+21"},
    {-2.5, false, "-2.5"},
    {-0.0, false, "-0"},
    {std::numeric_limits<double>::infinity(), false, "inf"},
    {-std::numeric_limits<double>::infinity(), false, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), false, "nan"},
};

std::string shortestOf(const ShortestCase& c)
{
    return c.single ? shortestDecimal(static_cast<float>(c.value)) : shortestDecimal(c.value);
}

// Restores the "C" locale however a test ends.
struct CommaLocale {
    bool present = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
};

void expectTheTables()
{
    for (const auto& c : kGeneralCases)
        EXPECT_EQ(generalDecimal(c.value, c.digits), c.text) << c.value << " to " << c.digits << " digits";
    for (const auto& c : kShortestCases)
        EXPECT_EQ(shortestOf(c), c.text) << c.value;
}

}  // namespace

TEST(DecimalText, WritesTheTablesCases) { expectTheTables(); }

TEST(DecimalText, KeepsThePeriodUnderACommaLocale)
{
    CommaLocale comma;
    if (!comma.present)
        GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed (./test generates it)";
    expectTheTables();
}

// Where the standard library has the floating-point to_chars, the text must be exactly its:
// random bit patterns of either width, every power of two, and the extremes.
#if defined(__cpp_lib_to_chars)
namespace {

template <class Float> std::string toChars(Float v, int digits = 0)
{
    char buf[512];
    const auto r = digits ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits)
                          : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <class Float, class Bits> Float fromBits(Bits bits)
{
    Float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

template <class Float> int mismatches(Float v)
{
    if (!std::isfinite(v))
        return 0;
    int wrong = shortestDecimal(v) != toChars(v);
    EXPECT_EQ(shortestDecimal(v), toChars(v));
    for (int digits : {1, 7, 15, 17}) {
        const std::string want = toChars(static_cast<double>(v), digits);
        wrong += generalDecimal(v, digits) != want;
        EXPECT_EQ(generalDecimal(v, digits), want) << digits << " digits";
    }
    return wrong;
}

}  // namespace

TEST(DecimalText, IsWhatToCharsWrites)
{
    CommaLocale comma;  // absent or not: the text must not depend on it
    std::mt19937_64 random(17);
    int wrong = 0;
    for (int n = 0; n < 20000 && wrong < 20; ++n) {
        wrong += mismatches(fromBits<float>(static_cast<std::uint32_t>(random())));
        wrong += mismatches(fromBits<double>(random()));
    }
    for (int e = -149; e < 128 && wrong < 20; ++e)
        wrong += mismatches(std::ldexp(1.0f, e)) + mismatches(std::ldexp(1.0, e * 8));
    for (double v : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), 9.5e-5, 1e23})
        wrong += mismatches(v);
    for (float v : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 3.0e-5f})
        wrong += mismatches(v);
    EXPECT_EQ(wrong, 0);
}
#endif
