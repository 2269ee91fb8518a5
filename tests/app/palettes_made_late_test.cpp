// The palettes are made after the first frame, not before it: a press or a key that comes
// sooner still finds them whole, and once made they are what a window that waited has.
#include "running_window.h"

#include "scratch_dir.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using ormis::app::Form1;
using ormis::app::testing::RunningWindow;
namespace marking = ormis::marking;

namespace {

// The window, found without asking Form1, which would make the palettes.
QWidget* topLevel()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle().startsWith(QLatin1String("Ormis")))
            return window;
    return nullptr;
}

// Swatches lie inside their panels, so the widgets are counted at every depth.
int widgetsOnTheWindow() { return int(topLevel()->findChildren<QWidget*>().size()); }

// What a swatch is once made.
struct SwatchSeen {
    bool visible;
    QRect geometry;
    ormis::marking::Colour colour;
    QString name, description, tip;
    bool operator==(const SwatchSeen&) const = default;
};

std::vector<SwatchSeen> swatchesOf(Form1& form)
{
    std::vector<SwatchSeen> seen;
    for (int i = 0; i < marking::kSwatchCount; ++i) {
        const auto& swatch = form.controls().cv(i);
        const QWidget* w = swatch.widget();
        seen.push_back({swatch.visible(), w->geometry(), swatch.backColor(), w->accessibleName(),
                        w->accessibleDescription(), w->toolTip()});
    }
    return seen;
}

}  // namespace

TEST(PalettesMadeLate, NotBeforeTheFirstFrameButRightAfterIt)
{
    ormis::test::WorkingDir cwd{ORMIS_BINARY_DIR};
    Form1 form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    const int loaded = widgetsOnTheWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return widgetsOnTheWindow() > loaded; })) << "made once the frame is out";
    EXPECT_EQ(widgetsOnTheWindow(), loaded + (marking::kSwatchCount - 1) + (marking::kPaletteCount - 1));
}

TEST(PalettesMadeLate, PressOrKeyBeforeTheFirstFrameOpensThePaletteWhole)
{
    const int dot = marking::kPalettes[0].dot;
    std::vector<SwatchSeen> expected;
    {
        // The type palette opened in a window that waited for its palettes.
        RunningWindow waited;
        ASSERT_TRUE(waited.loaded);
        waited.pressDot(dot);
        ASSERT_EQ(waited.openPalette(), 0);
        expected = swatchesOf(waited.form);
    }
    const auto pressDot = [&](Form1& form) {
        const QPoint at(int(std::lround(form.el.xel[dot] / 15)), int(std::lround(form.el.yel[dot] / 15)));
        QTest::mouseClick(topLevel()->windowHandle(), Qt::LeftButton, {}, at);
    };
    // The key goes to the focused dot as the keyboard delivers it.
    const auto spaceOnDot = [](Form1&) { QTest::keyClick(topLevel()->focusWidget(), Qt::Key_Space); };
    const std::pair<const char*, std::function<void(Form1&)>> ways[] = {{"press", pressDot}, {"Space", spaceOnDot}};
    for (const auto& [how, act] : ways) {
        SCOPED_TRACE(how);
        ormis::test::WorkingDir cwd{ORMIS_BINARY_DIR};
        Form1 form;
        ASSERT_TRUE(form.Form_Load());
        form.show();
        const int shown = widgetsOnTheWindow();
        act(form);
        EXPECT_GT(widgetsOnTheWindow(), shown) << "made by the " << how << " itself";
        for (int p = 0; p < marking::kPaletteCount; ++p)
            EXPECT_EQ(form.isPaletteOpen(p), p == 0) << "palette " << p;
        const std::vector<SwatchSeen> seen = swatchesOf(form);
        for (int i = 0; i < marking::kSwatchCount; ++i)
            EXPECT_TRUE(seen[std::size_t(i)] == expected[std::size_t(i)]) << "swatch " << i;
    }
}
