#include "drawn_window.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "window/palette_panels.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ormis::window;
namespace toolkit = ormis::toolkit;
using ormis::marking::kPalettes;
using ormis::window::testing::DrawnWindow;

namespace {

// The drawn window with its palettes built and closed, as start-up leaves them.
struct PalettedWindow : DrawnWindow {
    PalettedWindow() : palettes(ui.cv, ui.pal, ui.shape(1), colours)
    {
        ui.cv.setClickHandler([this](int i) { clicks.push_back(i); });
        ui.form.setMouseDownHandler([this](int, int, float, float) { ++surfacePresses; });
        palettes.inicv();
        palettes.inipal();
        for (int p = 0; p < 6; ++p)
            palettes.closePalette(p);
    }

    // The pixel a point given in twips falls on.
    static QPoint pixelAt(double x, double y) { return QPoint(int(std::lround(x / 15)), int(std::lround(y / 15))); }

    // A click through the window system, so it reaches whatever control is on top there.
    void clickAt(double x, double y)
    {
        QTest::mouseClick(ui.form.widget()->windowHandle(), Qt::LeftButton, {}, pixelAt(x, y));
    }

    // Every panel and swatch that is shown, panels as -1 - p.
    std::vector<int> shownControls() const
    {
        std::vector<int> shown;
        for (int p = 0; p < 6; ++p)
            if (ui.pal(p).visible())
                shown.push_back(-1 - p);
        for (int i = 0; i < 64; ++i)
            if (ui.cv(i).visible())
                shown.push_back(i);
        return shown;
    }

    PalettePanels palettes;
    std::vector<int> clicks;
    int surfacePresses = 0;
};

std::vector<int> paletteControls(int p)
{
    std::vector<int> controls{-1 - p};
    for (int i = kPalettes[p].first; i <= kPalettes[p].last; ++i)
        controls.push_back(i);
    return controls;
}

struct SwatchRow {
    int i;
    const char* tooltip;
    const char* tag;
};

}  // namespace

TEST(PalettePanels, StartClosedWithEverySwatchFilledFromTheTable)
{
    PalettedWindow w;
    EXPECT_TRUE(w.shownControls().empty());
    for (int p = 0; p < 6; ++p)
        EXPECT_FALSE(w.palettes.isOpen(p)) << p;

    // A few rows spelled out; every row must agree with the table.
    const SwatchRow spelled[] = {
        {0, "бордовый", "КТ203"}, {3, "коричневый", "КТ336"}, {20, "светл.табачный", "Л(И)"},
        {51, "белый", "октябрь"}, {54, "бежевый", " 1977"},   {63, "голубой", " 1986"},
    };
    for (const SwatchRow& row : spelled) {
        EXPECT_EQ(w.ui.cv(row.i).toolTipText(), QString::fromUtf8(row.tooltip)) << row.i;
        EXPECT_EQ(w.ui.cv(row.i).tag(), QString::fromUtf8(row.tag)) << row.i;
    }
    EXPECT_EQ(w.ui.cv(3).backColor(), w.colours.brown);
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE("swatch " + std::to_string(i));
        const toolkit::PictureBox& swatch = w.ui.cv(i);
        const QString name = QString::fromUtf8(ormis::marking::tooltip(i).data());
        EXPECT_EQ(swatch.backColor(), ormis::marking::colour(i, w.colours));
        EXPECT_EQ(swatch.toolTipText(), name);
        EXPECT_EQ(swatch.widget()->toolTip(), name);
        EXPECT_EQ(swatch.widget()->accessibleName(), QString::fromStdString(ormis::marking::spokenColour(i)));
        EXPECT_EQ(swatch.tag(), QString::fromUtf8(ormis::marking::tag(i).data()));
    }
}

TEST(PalettePanels, PanelsAndSwatchesStandWhereTheLayoutPutsThem)
{
    struct PanelRow {
        int p;
        float left, top, height;
    };
    const PanelRow panels[] = {
        {0, 150, 840, 1772},  {1, 150, 400, 1772},  {2, 150, 400, 1588},
        {3, 2150, 400, 1616}, {4, 150, 1200, 1928}, {5, 2150, 1200, 1616},
    };
    PalettedWindow w;
    for (const PanelRow& row : panels) {
        SCOPED_TRACE("palette " + std::to_string(row.p));
        const toolkit::PictureBox& panel = w.ui.pal(row.p);
        EXPECT_EQ(panel.left(), row.left);
        EXPECT_EQ(panel.top(), row.top);
        EXPECT_EQ(panel.width(), 312);
        EXPECT_EQ(panel.height(), row.height);
        EXPECT_EQ(w.palettes.palt[row.p], row.top);
        EXPECT_EQ(w.palettes.pall[row.p], row.left);
        for (int i = kPalettes[row.p].first; i <= kPalettes[row.p].last; ++i) {
            const toolkit::PictureBox& swatch = w.ui.cv(i);
            const int k = i - kPalettes[row.p].first;
            EXPECT_EQ(swatch.left(), row.left + 28) << i;
            EXPECT_EQ(swatch.top(), row.top + 28 + 156 * k) << i;
            EXPECT_EQ(swatch.width(), 256) << i;
            EXPECT_EQ(swatch.height(), 128) << i;
        }
    }
    EXPECT_EQ(w.ui.cv(0).left(), 550 - 372);
    EXPECT_EQ(w.ui.cv(63).left(), 550 + 1628);
    EXPECT_EQ(w.ui.cv(63).top(), 2632);
}

TEST(PalettePanels, OpeningShowsExactlyThePanelAndItsSwatches)
{
    PalettedWindow w;
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE("palette " + std::to_string(p));
        w.palettes.openPalette(p);
        EXPECT_EQ(w.shownControls(), paletteControls(p));
        EXPECT_TRUE(w.palettes.isOpen(p));
        w.palettes.openPalette(p);
        EXPECT_EQ(w.shownControls(), paletteControls(p)) << "opening twice";
        w.palettes.closePalette(p);
        EXPECT_TRUE(w.shownControls().empty());
        w.palettes.closePalette(p);
        EXPECT_TRUE(w.shownControls().empty()) << "closing twice";
    }
}

TEST(PalettePanels, OpeningOnePaletteLeavesAnotherOpen)
{
    PalettedWindow w;
    w.palettes.pal2set();
    w.palettes.pal3set();
    std::vector<int> both = paletteControls(2);
    const std::vector<int> three = paletteControls(3);
    both.insert(both.begin() + 1, -4);
    both.insert(both.end(), three.begin() + 1, three.end());
    EXPECT_EQ(w.shownControls(), both);
    w.palettes.pal2reset();
    EXPECT_EQ(w.shownControls(), paletteControls(3));
}

// Swatches lie above every panel, including panels built after them.
TEST(PalettePanels, AClickOnASwatchReportsItsIndexAndTheMarginDoesNothing)
{
    PalettedWindow w;
    w.showAndWait();
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE("palette " + std::to_string(p));
        w.palettes.openPalette(p);
        for (int i = kPalettes[p].first; i <= kPalettes[p].last; ++i) {
            const toolkit::PictureBox& swatch = w.ui.cv(i);
            w.clicks.clear();
            w.clickAt(swatch.left() + 128, swatch.top() + 64);
            EXPECT_EQ(w.clicks, std::vector<int>{i});
        }
        const toolkit::PictureBox& panel = w.ui.pal(p);
        w.clicks.clear();
        w.clickAt(panel.left() + 10, panel.top() + 92);  // left margin
        EXPECT_EQ(w.surfacePresses, 0);
        w.clickAt(panel.left() + 302, panel.top() + 92);  // right margin
        EXPECT_EQ(w.surfacePresses, 0);
        const float lastBottom = w.ui.cv(kPalettes[p].last).top() + 128;
        w.clickAt(panel.left() + 156, (lastBottom + panel.top() + panel.height()) / 2);  // below the last swatch
        EXPECT_EQ(w.surfacePresses, 0);
        EXPECT_TRUE(w.clicks.empty());
        EXPECT_TRUE(w.palettes.isOpen(p));
        w.palettes.closePalette(p);
    }
    EXPECT_EQ(w.surfacePresses, 0) << "presses on panels and swatches never reach the surface";
}

// The tooltip the toolkit shows when the pointer rests on a swatch.
TEST(PalettePanels, RestingOnASwatchShowsItsColourName)
{
    PalettedWindow w;
    w.showAndWait();
    w.palettes.pal4set();
    QWidget* swatch = w.ui.cv(46).widget();
    const QPoint inside(swatch->width() / 2, swatch->height() / 2);
    QHelpEvent rest(QEvent::ToolTip, inside, swatch->mapToGlobal(inside));
    QApplication::sendEvent(swatch, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("салатовый"));
    QToolTip::hideText();
}
