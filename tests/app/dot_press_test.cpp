// Presses on the window as the user makes them: which palette each leaves open.
#include "running_window.h"

#include <gtest/gtest.h>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::app::testing::TwipsPoint;

namespace {

struct PressCase {
    const char* name;
    int sn;
    int openBefore;  // -1: none
    TwipsPoint at;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int openAfter;  // -1: none
};

constexpr TwipsPoint kDot6{1250, 620}, kDot7{1250, 1495}, kDot8{900, 1145}, kDot9{1600, 1145}, kDot10{900, 1845},
    kDot11{1600, 1845};
constexpr TwipsPoint kEmptySurface{6500, 600};
constexpr TwipsPoint kBodyBetweenDots{620, 1450};

void openFirst(RunningWindow& w, int p)
{
    constexpr TwipsPoint dots[] = {kDot7, kDot6, kDot8, kDot9, kDot10, kDot11};
    if (p >= 0)
        w.click(dots[p]);
}

}  // namespace

// A press that opens no other palette closes the open one: its own dot again, a hidden dot,
// the body or empty surface.
TEST(DotPress, WhichPaletteAPressLeavesOpen)
{
    const PressCase cases[] = {
        {"right button on dot 7", 2, -1, kDot7, Qt::RightButton, {}, 0},
        {"middle button on dot 6", 2, -1, kDot6, Qt::MiddleButton, {}, 1},
        {"Shift and left on dot 9", 4, -1, kDot9, Qt::LeftButton, Qt::ShiftModifier, 3},
        {"Ctrl and right on dot 11", 4, -1, kDot11, Qt::RightButton, Qt::ControlModifier, 5},
        // (1050, 1845) lies exactly on dot 10's rim, and on a whole pixel
        {"rim of dot 10", 4, -1, {1050, 1845}, Qt::LeftButton, {}, -1},
        {"one pixel inside the rim of dot 10", 4, -1, {1035, 1845}, Qt::LeftButton, {}, 4},
        // the pixel nearest the top left corner of dot 6's bounding box
        {"corner of dot 6's box", 2, -1, {1020, 510}, Qt::LeftButton, {}, -1},
        {"hidden dot 8 in the two-dot scheme", 2, -1, kDot8, Qt::LeftButton, {}, -1},
        {"hidden dot 6 in the four-dot scheme", 4, -1, kDot6, Qt::LeftButton, {}, -1},
        {"hidden dot 7 in the four-dot scheme", 4, -1, kDot7, Qt::LeftButton, {}, -1},
        {"hidden dot 7 with palette 2 open", 4, 2, kDot7, Qt::LeftButton, {}, -1},
        {"dot 6 while palette 0 is open", 2, 0, kDot6, Qt::LeftButton, {}, 1},
        {"dot 7 again while palette 0 is open", 2, 0, kDot7, Qt::LeftButton, {}, -1},
        {"dot 10 while palette 3 is open", 4, 3, kDot10, Qt::LeftButton, {}, 4},
        {"dot 8 while palette 5 is open", 4, 5, kDot8, Qt::LeftButton, {}, 2},
        {"empty surface while palette 0 is open", 2, 0, kEmptySurface, Qt::LeftButton, {}, -1},
        {"body between the dots while palette 4 is open", 4, 4, kBodyBetweenDots, Qt::LeftButton, {}, -1},
        {"right button on empty surface", 2, 1, kEmptySurface, Qt::RightButton, {}, -1},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWindow w;
        ASSERT_TRUE(w.loaded);
        if (c.sn == 4)
            w.clickScheme();
        openFirst(w, c.openBefore);
        ASSERT_EQ(w.openPalette(), c.openBefore);
        w.click(c.at, c.button, c.modifiers);
        EXPECT_TRUE(w.onlyPaletteShown(c.openAfter)) << "open: " << w.openPalette();
        EXPECT_EQ(w.form.xm, float(RunningWindow::pixelAt(c.at).x() * 15));
        EXPECT_EQ(w.form.ym, float(RunningWindow::pixelAt(c.at).y() * 15));
    }
}

// (xel(8) + 150, yel(8)) sums to exactly 1 but lies between pixels.
TEST(DotPress, ThePressExactlyOnDot8sRimMisses)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    w.clickScheme();
    w.pressBetweenPixels({1050, 1145});
    EXPECT_EQ(w.form.xm, 1050.0f);
    EXPECT_EQ(w.form.ym, 1145.0f);
    EXPECT_EQ(w.openPalette(), -1);
    w.pressBetweenPixels({1049.99, 1145});
    EXPECT_EQ(w.openPalette(), 2);
}

// Swatches and panels take their own presses; only a swatch's click changes anything.
TEST(DotPress, PanelMarginsAndSwatchesNeverReachTheSurface)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    w.click(kDot7);
    ASSERT_EQ(w.openPalette(), 0);
    const float xm = w.form.xm, ym = w.form.ym;
    const auto& panel = w.form.controls().pal(0);
    w.click({panel.left() + 10, panel.top() + 92});
    w.click({panel.left() + 302, panel.top() + 92});
    const auto& swatch = w.form.controls().cv(5);
    w.click({swatch.left() + 128, swatch.top() + 64}, Qt::RightButton);  // a click is the left button's
    EXPECT_TRUE(w.onlyPaletteShown(0));
    EXPECT_EQ(w.markingLine(), q("КТ502А"));
    EXPECT_EQ(w.form.xm, xm);
    EXPECT_EQ(w.form.ym, ym);
}
