#include "toolkit/twips.h"

#include <gtest/gtest.h>

using namespace ormis::toolkit;

TEST(Geometry, ClientAreaInsideAFixedSingleFrame)
{
    const PixelSize startup = clientSizeForOuter(7500, 4600);
    EXPECT_EQ(startup.width, 494);
    EXPECT_EQ(startup.height, 281) << "306.67 pixels high: the part pixel does not count";
    const PixelSize design = clientSizeForOuter(8340 + 90, 4230 + 375);
    EXPECT_EQ(design.width, 556);
    EXPECT_EQ(design.height, 282);
}

TEST(Geometry, EdgesSnapToDevicePixels)
{
    struct Case {
        double twips;
        double ratio;
        double pixels;
    };
    const Case cases[] = {
        {550, 1, 37},      {695.8333, 1, 46},   {695.8333, 2, 46.5}, {1629.1667, 2, 108.5},
        {503.3333, 1, 34}, {503.3333, 2, 33.5}, {3240, 1.5, 216},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(snappedPixels(c.twips, c.ratio), c.pixels, 1e-9) << c.twips << " at " << c.ratio;
    EXPECT_EQ(wholePixels(695.8333), 46);
    EXPECT_EQ(pixelsToTwips(46.5), 697.5);
}
