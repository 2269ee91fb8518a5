// The tool driven from the keyboard alone: Tab through the dots, the scheme button and the
// parameter lines; Space or Enter on a dot opens its palette on the swatch of the dot's
// colour, arrows move, Space or Enter chooses, Esc leaves the palette unchanged. Every
// state it reaches is the one the same choices made with the mouse reach.
#include "running_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <array>
#include <vector>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;

namespace {

// Everything a choice can change, read off the window.
struct Seen {
    QString markingLine, heading, scheme;
    std::array<QString, 6> lines;
    int openPalette;
    std::array<ormis::marking::Colour, 6> dots;
    std::array<bool, 6> dotsShown;
    bool operator==(const Seen&) const = default;
};

Seen seen(RunningWindow& w)
{
    Seen s{w.markingLine(), w.heading(), w.schemeCaption(), w.parameterLines(), w.openPalette(), {}, {}};
    for (int k = 6; k <= 11; ++k) {
        s.dots[std::size_t(k - 6)] = w.form.controls().shape(k).fillColor();
        s.dotsShown[std::size_t(k - 6)] = w.form.controls().shape(k).visible();
    }
    return s;
}

void PrintTo(const Seen& s, std::ostream* os)
{
    *os << s.markingLine.toStdString() << " | " << s.heading.toStdString() << " | " << s.scheme.toStdString()
        << " | palette " << s.openPalette << " | " << s.lines[0].toStdString();
}

void keys(RunningWindow& w, std::initializer_list<Qt::Key> sequence)
{
    for (Qt::Key k : sequence)
        w.key(k);
}

}  // namespace

TEST(Keyboard, TheWindowOpensOnTheTypeDotAndTabGoesRoundTheVisibleStops)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    const auto& ui = w.form.controls();
    EXPECT_EQ(w.focused(), w.dotStop(7));

    const std::vector<QWidget*> twoDots{w.dotStop(6),      ui.sw.widget(),    ui.Text2.widget(),
                                        ui.Text3.widget(), ui.Text4.widget(), ui.Text5.widget(),
                                        ui.Text6.widget(), ui.Text7.widget(), w.dotStop(7)};
    for (QWidget* next : twoDots) {
        w.key(Qt::Key_Tab);
        EXPECT_EQ(w.focused(), next);
    }
    w.key(Qt::Key_Backtab);
    EXPECT_EQ(w.focused(), ui.Text7.widget());

    // In the four-dot scheme its four dots come first, in the order type, letter, month, year.
    w.clickScheme();
    ASSERT_EQ(w.focused(), ui.sw.widget());
    for (int k : {11, 10, 9, 8}) {
        w.key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w.focused(), w.dotStop(k));
    }
    w.key(Qt::Key_Backtab);
    EXPECT_EQ(w.focused(), ui.Text7.widget()) << "the hidden dots 6 and 7 are passed over";
    const std::vector<QWidget*> fourDots{w.dotStop(8), w.dotStop(9), w.dotStop(10), w.dotStop(11), ui.sw.widget()};
    for (QWidget* next : fourDots) {
        w.key(Qt::Key_Tab);
        EXPECT_EQ(w.focused(), next);
    }
}

TEST(Keyboard, SpaceOpensThePaletteOnTheDotsColourArrowsWrapEscLeavesItUnchanged)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    const Seen before = seen(w);
    w.key(Qt::Key_Space);
    EXPECT_TRUE(w.onlyPaletteShown(0));
    EXPECT_EQ(w.focused(), w.swatchWidget(6)) << "yellow, the dot's colour";
    keys(w, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(w.focused(), w.swatchWidget(0)) << "past the last swatch to the first";
    w.key(Qt::Key_Left);
    EXPECT_EQ(w.focused(), w.swatchWidget(10));
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.focused(), w.dotStop(7));
    EXPECT_EQ(seen(w), before) << "nothing chosen, every palette closed";

    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Return);
    EXPECT_TRUE(w.onlyPaletteShown(1));
    EXPECT_EQ(w.focused(), w.swatchWidget(11)) << "bordo, the letter dot's colour";
}

// The same choices, once with the mouse and once with the keys, in both schemes.
TEST(Keyboard, AKeyboardOnlyRunReachesWhatTheMouseReaches)
{
    RunningWindow mouse;
    RunningWindow keyboard;
    ASSERT_TRUE(mouse.loaded && keyboard.loaded);

    mouse.pressDot(7);
    mouse.clickSwatch(3);
    keys(keyboard, {Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
    EXPECT_EQ(seen(keyboard), seen(mouse));
    EXPECT_EQ(keyboard.markingLine(), q("КТ336А"));
    EXPECT_EQ(keyboard.focused(), keyboard.dotStop(7)) << "back on the dot it chose for";

    mouse.pressDot(6);
    mouse.clickSwatch(20);
    keys(keyboard, {Qt::Key_Tab, Qt::Key_Enter});
    for (int i = 11; i < 20; ++i)
        keyboard.key(Qt::Key_Right);
    keyboard.key(Qt::Key_Return);
    EXPECT_EQ(seen(keyboard), seen(mouse));
    EXPECT_EQ(keyboard.markingLine(), q("КТ336Л(И)"));

    mouse.clickScheme();
    keys(keyboard, {Qt::Key_Tab, Qt::Key_Space});
    EXPECT_EQ(seen(keyboard), seen(mouse));
    EXPECT_EQ(keyboard.schemeCaption(), q("4-точки"));

    // Type pink (КТ363), month salad (май), year light blue (1986); the letter dot opened and left.
    mouse.pressDot(8);
    mouse.clickSwatch(29);
    mouse.pressDot(10);
    mouse.clickSwatch(46);
    mouse.pressDot(11);
    mouse.clickSwatch(63);
    keys(keyboard, {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab});
    EXPECT_EQ(keyboard.focused(), keyboard.dotStop(8));
    keys(keyboard, {Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
    keys(keyboard, {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape});
    keys(keyboard,
         {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
    keys(keyboard, {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(seen(keyboard), seen(mouse));
    EXPECT_EQ(keyboard.markingLine(), q("КТ363А  май 1986"));

    mouse.clickScheme();
    keys(keyboard, {Qt::Key_Tab, Qt::Key_Space});
    EXPECT_EQ(keyboard.focused(), keyboard.form.controls().sw.widget());
    EXPECT_EQ(seen(keyboard), seen(mouse));
    EXPECT_EQ(keyboard.markingLine(), q("КТ336Л(И)"));
}

TEST(Keyboard, TheFocusRingShowsOnlyWhileTheKeyboardIsInUseAndLeavesTheColourAlone)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    const auto& c = w.form.colours;
    const ormis::app::testing::TwipsPoint centre = w.dotCentre(7);
    const ormis::app::testing::TwipsPoint justOutside{centre.x + 200 + 2.5 * 15, centre.y};
    const auto bodyGrey = w.colourAt(justOutside);
    EXPECT_EQ(bodyGrey, 0x808080u) << "no ring at start-up, though the dot has the focus";

    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Backtab);
    EXPECT_EQ(w.focused(), w.dotStop(7));
    EXPECT_NE(w.colourAt(justOutside), bodyGrey) << "a ring round the focused dot";
    EXPECT_EQ(w.dotColour(7), c.yellow);
    EXPECT_EQ(w.colourAt({centre.x + 150, centre.y}), c.yellow) << "the ring stays outside the colour";

    w.key(Qt::Key_Space);
    const auto& swatch = w.form.controls().cv(6);
    EXPECT_EQ(w.colourAt({swatch.left() + swatch.width() / 2.0, swatch.top() + swatch.height() / 2.0}), c.yellow);
    EXPECT_NE(w.colourAt({swatch.left() - 2.5 * 15, swatch.top() + swatch.height() / 2.0}), 0xC0C0C0u)
        << "the focused swatch is ringed on its panel";

    w.pressDot(7);  // a mouse press puts the ring away
    EXPECT_EQ(w.colourAt(justOutside), bodyGrey);
}
