// Names compare as Access compares them, in the engine's lookup and in the
// writer's check for duplicates alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "jet/codepage.h"
#include "text/name_folding.h"

namespace ormis::text {
namespace {

TEST(NameMatching, CaseIsIgnoredAsAccessIgnoresIt)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"transistor", "TRANSISTOR", true},
        {"ТРАНЗИСТОР", "транзистор", true},
        {"Ёлка", "ёЛКА", true},
        {"ÉTÉ", "été", true},
        {"ΣΙΓΜΑ", "σιγμα", true},
        {"Uke", "Uk", false},
        {"Uk", "Uke", false},
        {"Ú\xFF", "ú\xC3", true},  // a malformed byte is U+FFFD, whichever byte it is
        {"Uk\xC3", "Uk", false},
        {"КТ", "KT", false},  // Cyrillic against Latin look-alikes
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Every letter Windows-1251 can store folds together with its other case, so
// no two column names the writer accepts are one name to the engine.
TEST(NameMatching, EveryWindows1251LetterFoldsWithItsOtherCase)
{
    // Upper-case byte -> lower-case byte, outside the regular А..Я -> а..я run.
    const std::pair<std::uint8_t, std::uint8_t> pairs[] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2},
        {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
    };
    const auto letter = [](std::uint8_t byte) {
        return jet::decodeSingleByte(std::span<const std::uint8_t>(&byte, 1), 1251).value();
    };
    for (const auto& [upper, lower] : pairs)
        EXPECT_TRUE(sameName(letter(upper), letter(lower))) << letter(upper) << " / " << letter(lower);
    for (int b = 0xC0; b <= 0xDF; ++b)
        EXPECT_TRUE(sameName(letter(static_cast<std::uint8_t>(b)), letter(static_cast<std::uint8_t>(b + 0x20))))
            << letter(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(sameName("Ўа", "ўа"));
    EXPECT_FALSE(sameName("Ў", "У"));
}

}  // namespace
}  // namespace ormis::text
