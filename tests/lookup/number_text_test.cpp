#include "lookup/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>

using ormis::jet::Currency;
using ormis::jet::Null;
using ormis::jet::Numeric;
using ormis::jet::Value;
using ormis::lookup::N;

namespace {

struct NumberCase {
    const char* name;
    Value value;
    const char* text;
};

const NumberCase kCases[] = {
    {"Byte zero", std::uint8_t{0}, " 0"},
    {"Byte top", std::uint8_t{255}, " 255"},
    {"Integer negative", std::int16_t{-3}, "-3"},
    {"Long", std::int32_t{25}, " 25"},
    {"Long lowest", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    {"Single whole", 25.0f, " 25"},
    {"Single trailing zero dropped", 2.50f, " 2.5"},
    {"Single below one", 0.5f, " .5"},
    {"Single negative below one", -0.5f, "-.5"},
    {"Single negative whole", -3.0f, "-3"},
    {"Single at its own precision", 0.1f, " .1"},
    {"Single seven digits", 3.14159265f, " 3.141593"},
    {"Single seven places before the point", 1234567.0f, " 1234567"},
    {"Single eight places", 12345678.0f, " 1.234568E+07"},
    {"Single ten thousandth", 0.0001f, " .0001"},
    {"Single hundred thousandth", 0.00001f, " 1E-05"},
    {"Single negative zero", -0.0f, " 0"},
    {"Double at its own precision", 0.1, " .1"},
    {"Double fifteen digits", 1.0 / 3.0, " .333333333333333"},
    {"Double fifteen places before the point", 123456789012345.0, " 123456789012345"},
    {"Double sixteen places", 1e15, " 1E+15"},
    {"Double hundred thousandth", 0.00001, " 1E-05"},
    {"Double small with digits", -2.5e-7, "-2.5E-07"},
    {"Double three-digit exponent", 1e100, " 1E+100"},
    {"Double negative fraction", -1234.5, "-1234.5"},
    {"Currency fraction", Currency{25000}, " 2.5"},
    {"Currency below one", Currency{5000}, " .5"},
    {"Currency negative whole", Currency{-30000}, "-3"},
    {"Currency zero", Currency{0}, " 0"},
    {"Currency lowest", Currency{std::numeric_limits<std::int64_t>::min()}, "-922337203685477.5808"},
    {"Numeric fraction", Numeric{false, 18, 2, "250"}, " 2.5"},
    {"Numeric below one", Numeric{false, 18, 3, "5"}, " .005"},
    {"Numeric negative whole", Numeric{true, 18, 0, "3"}, "-3"},
    {"Numeric negative zero", Numeric{true, 18, 2, "0"}, " 0"},
};

void expectAllCases()
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto text = N(c.value);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
}

}  // namespace

TEST(NumberText, WritesNumbersTheBasicWay) { expectAllCases(); }

TEST(NumberText, KeepsThePeriodUnderACommaLocale)
{
    try {
        std::locale::global(std::locale("ru_RU.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed (./test generates it)";
    }
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "ru_RU.UTF-8 has no decimal comma here (emscripten's C library has no locale data)";
    }
    expectAllCases();
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, IsNoNumberForOtherValues)
{
    EXPECT_FALSE(N(Value{Null{}}).has_value());
    EXPECT_FALSE(N(Value{std::string("25")}).has_value());
    EXPECT_FALSE(N(Value{true}).has_value());
}
