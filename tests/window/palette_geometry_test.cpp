#include "window/palette_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace ormis::window;

struct PanelCase {
    int p;
    float panelLeft;
    float panelTop, panelBottom;
    float firstTop, lastTop;
    float marginBelow;  // from the last swatch's bottom to the panel's bottom
};

// The body of the start-up window: Left 550, Width 1400.
TEST(PaletteGeometry, LayoutBesideTheStartupBody)
{
    const PanelCase cases[] = {
        {0, 150, 840, 2612, 868, 2428, 56},   {1, 150, 400, 2172, 428, 1988, 56},
        {2, 150, 400, 1988, 428, 1832, 28},   {3, 2150, 400, 2016, 428, 1832, 56},
        {4, 150, 1200, 3128, 1228, 2944, 56}, {5, 2150, 1200, 2816, 1228, 2632, 56},
    };
    EXPECT_EQ(panelWidth(), 312);
    for (const PanelCase& c : cases) {
        SCOPED_TRACE("palette " + std::to_string(c.p));
        EXPECT_EQ(pall(c.p, 550, 1400), c.panelLeft);
        EXPECT_EQ(swatchLeft(c.panelLeft), c.panelLeft + 28);
        EXPECT_EQ(ormis::marking::kPalettes[c.p].palt, c.panelTop);
        EXPECT_EQ(ormis::marking::kPalettes[c.p].palt + panelHeight(c.p), c.panelBottom);

        float top = firstSwatchTop(c.p);
        EXPECT_EQ(top, c.firstTop);
        const auto& run = ormis::marking::kPalettes[c.p];
        for (int i = run.first + 1; i <= run.last; ++i)
            top = nextSwatchTop(top);
        EXPECT_EQ(top, c.lastTop);
        EXPECT_EQ(c.panelBottom - (top + hcv), c.marginBelow);
    }
}

TEST(PaletteGeometry, PanelTwoIsShorterThanItsTenSwatchNeighbours)
{
    EXPECT_EQ(panelHeight(2), 1588);
    EXPECT_EQ(panelHeight(3), 1616);
    EXPECT_EQ(panelHeight(5), 1616);
    EXPECT_EQ(panelHeight(0), 1772);
    EXPECT_EQ(panelHeight(4), 1928);
}

// Lefts follow the body, tops stay where the window puts them.
TEST(PaletteGeometry, PanelsFollowTheBodySideways)
{
    EXPECT_EQ(swatchLeft(pall(0, 1000.5f, 1400)), 628.5f);   // L - 372
    EXPECT_EQ(swatchLeft(pall(5, 1000.5f, 1400)), 2628.5f);  // L + W + 228
    EXPECT_EQ(pall(3, 550, 900), 1650.0f);
    EXPECT_EQ(firstSwatchTop(0), 868.0f);
}

}  // namespace
