// Palettes a mouse user can leave: Esc wherever the focus is, a press away from the palette or
// on its dot again closes it without a choice; a dot pressed takes the focus, so the keys go on
// from there; a choice is made as ever.
#include "running_window.h"

#include <gtest/gtest.h>

#include <functional>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::app::testing::TwipsPoint;

namespace {

struct LeaveCase {
    const char* name;
    int dot;  // pressed with the mouse to open its palette
    std::function<void(RunningWindow&)> leave;
};

TwipsPoint centreOf(const ormis::toolkit::Control& c) { return {c.left() + c.width() / 2, c.top() + c.height() / 2}; }

}  // namespace

TEST(ForgivingPalettes, AMouseOpenedPaletteClosesWithoutAChoice)
{
    const LeaveCase cases[] = {
        {"Esc with the focus on the dot the press gave it", 7, [](RunningWindow& w) { w.key(Qt::Key_Escape); }},
        {"Esc with the focus moved to the scheme button", 6,
         [](RunningWindow& w) {
             w.form.controls().sw.widget()->setFocus();
             w.key(Qt::Key_Escape);
         }},
        {"Esc with the focus on a parameter line", 7,
         [](RunningWindow& w) {
             w.form.controls().Text4.widget()->setFocus();
             w.key(Qt::Key_Escape);
         }},
        {"its dot pressed again", 7, [](RunningWindow& w) { w.pressDot(7); }},
        {"a press on the heading", 7, [](RunningWindow& w) { w.click(centreOf(w.form.controls().text1)); }},
        {"a press on the marking line", 6, [](RunningWindow& w) { w.click(centreOf(w.form.controls().transistor)); }},
        {"a press on a lead letter", 7, [](RunningWindow& w) { w.click(centreOf(w.form.controls().vyv(1))); }},
        {"a press on a parameter line", 6, [](RunningWindow& w) { w.click(centreOf(w.form.controls().Text3)); }},
        {"a right press on empty surface", 7, [](RunningWindow& w) { w.click({6500, 600}, Qt::RightButton); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWindow w;
        ASSERT_TRUE(w.loaded);
        const auto before = w.parameterLines();
        w.pressDot(c.dot);
        ASSERT_EQ(w.openPalette(), c.dot == 7 ? 0 : 1);
        c.leave(w);
        EXPECT_EQ(w.openPalette(), -1);
        EXPECT_EQ(w.markingLine(), q("КТ502А"));
        EXPECT_EQ(w.parameterLines(), before);
        EXPECT_EQ(w.form.controls().shape(7).fillColor(), w.form.colours.yellow);
    }
}

TEST(ForgivingPalettes, APressedDotHasTheFocusAndAChoiceStaysAsItWas)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    w.pressDot(6);
    EXPECT_EQ(w.focused(), w.dotStop(6));
    // The keyboard goes on from the dot pressed: Esc closed it, Space opens it again on its colour.
    w.key(Qt::Key_Escape);
    w.key(Qt::Key_Space);
    EXPECT_TRUE(w.onlyPaletteShown(1));
    EXPECT_EQ(w.focused(), w.swatchWidget(11));
    // A press on a swatch of the open palette chooses it, with the design's chain.
    w.clickSwatch(15);
    EXPECT_EQ(w.openPalette(), -1);
    EXPECT_EQ(w.markingLine(), q("КТ502") + w.form.controls().cv(15).tag());
    // In the four-dot scheme a press on another dot moves the palette and the focus there.
    w.clickScheme();
    w.pressDot(10);
    w.pressDot(11);
    EXPECT_TRUE(w.onlyPaletteShown(5));
    EXPECT_EQ(w.focused(), w.dotStop(11));
    // Esc from a swatch reached by the keys leaves the focus on the palette's dot.
    w.key(Qt::Key_Space);
    w.key(Qt::Key_Space);
    EXPECT_EQ(w.openPalette(), -1);
    w.key(Qt::Key_Space);
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.openPalette(), -1);
    EXPECT_EQ(w.focused(), w.dotStop(11));
}
