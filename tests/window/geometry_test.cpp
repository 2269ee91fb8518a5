#include "window/icon_design.h"
#include "window/rounding.h"

#include <gtest/gtest.h>

#include <cfenv>

using namespace ormis::window;

TEST(Geometry, StoringIntoAWholeNumberRoundsHalfToEven)
{
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1250.5, 1250},     {1251.5, 1252},       {2.5, 2},
        {-0.5, 0},          {-1.5, -2},           {-2.5, -2},
        {783.3333333, 783}, {1716.6666666, 1717}, {466.6666565, 467},
        {233.3333282, 233}, {1494.9999999, 1495},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toWhole(c.value), c.expected) << c.value;
}

TEST(Geometry, RoundingDoesNotFollowTheFloatingPointMode)
{
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(toWhole(1250.5), 1250);
    EXPECT_EQ(toWhole(783.3333), 783);
    std::fesetround(saved);
}

TEST(Geometry, SignSelectorsOfTheFourDotGrid)
{
    struct Case {
        int k;
        int column;
        int row;
    };
    const Case cases[] = {{8, 0, 0}, {9, 2, 0}, {10, 0, 2}, {11, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(2 * sgn(std::abs(sgn(sgn(c.k - 10) - sgn(c.k - 8) + 1))), c.column) << c.k;
        EXPECT_EQ(2 * sgn(1 - sgn(10 - c.k)), c.row) << c.k;
    }
}

TEST(Geometry, IconSvgHasEveryPartWithItsColour)
{
    const std::string svg = iconSvg();
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    for (const char* fill : {"#000080", "#000000", "#808080", "#008080", "#ff0000", "#00ff00", "#ffff00", "#ffffff"})
        EXPECT_NE(svg.find(std::string("fill=\"") + fill), std::string::npos) << fill;
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}
