#include "marking/colours.h"

#include <gtest/gtest.h>

using namespace ormis::marking;

TEST(Colours, EmptyUntilSetColorsThenExactValues)
{
    ColourSet c;
    EXPECT_EQ(c.brown, 0u);
    setColors(c);
    struct Case {
        const char* name;
        Colour value;
        Colour expected;
    };
    const Case cases[] = {
        {"brown: 178.5 rounds down, 127.5 up", c.brown, 0x0080B2},
        {"dbrown", c.dbrown, 0x007399},
        {"red", c.red, 0x0000FF},
        {"biege", c.biege, 0x8FD6FA},
        {"blue", c.blue, 0xFF6600},
        {"grey", c.grey, 0xB2B2B2},
        {"yellow", c.yellow, 0x00FFFF},
        {"green: 25.5 rounds to 26", c.green, 0x1ABA00},
        {"dgreen", c.dgreen, 0x008500},
        {"pink", c.pink, 0xCCB2FF},
        {"white", c.white, 0xFFFFFF},
        {"lblue", c.lblue, 0xFFFF00},
        {"orange", c.orange, 0x0080FF},
        {"bordo: 229.5 rounds to 230", c.bordo, 0x9900E6},
        {"electric", c.electric, 0xE0D100},
        {"salad", c.salad, 0x70FFB2},
        {"birusa", c.birusa, 0xCCFF42},
        {"silver is a pale cyan", c.silver, 0xFFFFD1},
        {"tobac", c.tobac, 0x00BFE6},
        {"ltobac", c.ltobac, 0x4AE0FF},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.value, k.expected);
    }
    EXPECT_EQ(c.silver ^ c.lblue, 0xD1u) << "silver and lblue differ only in red";
}

TEST(Colours, RussianNamesUseYo)
{
    EXPECT_EQ(colourName(&ColourSet::yellow), "жёлтый");
    EXPECT_EQ(colourName(&ColourSet::dgreen), "тёмн.зелёный");
    // ё is U+0451, encoded D1 91.
    EXPECT_NE(colourName(&ColourSet::green).find("\xD1\x91"), std::string_view::npos);
}
