#include "drawn_window.h"

#include <QPixmap>
#include <gtest/gtest.h>

using namespace ormis::window;
namespace toolkit = ormis::toolkit;
using ormis::window::testing::DrawnWindow;

namespace {

struct Grab {
    QImage image;
    double ratio;

    explicit Grab(QWidget* widget)
    {
        const QPixmap pixmap = widget->grab();
        image = pixmap.toImage();
        ratio = pixmap.devicePixelRatio();
    }
    int device(double twips) const { return int(twips / 15 * ratio); }
    QColor at(double x, double y) const { return QColor(image.pixel(device(x), device(y))); }
};

QColor colour(toolkit::Colour c) { return toolkit::toQColor(c); }

}  // namespace

TEST(WindowPixels, PackageAsDrawnAtThisPixelRatio)
{
    DrawnWindow w;
    w.showAndWait();
    const Grab g(w.ui.form.widget());
    ASSERT_EQ(g.ratio, w.ui.form.widget()->devicePixelRatioF());
    ASSERT_EQ(g.image.size(), QSize(int(494 * g.ratio), int(281 * g.ratio)));
    const QColor grey(128, 128, 128), black(0, 0, 0);
    const QColor background = w.ui.form.widget()->palette().color(QPalette::Window);
    const auto& c = w.colours;
    struct Case {
        const char* what;
        double x, y;
        QColor expected;
    };
    const Case cases[] = {
        {"body", 700, 2000, grey},
        {"body under the dome's lower part", 700, 900, grey},
        {"body at a hidden four-dot place", 900, 1145, grey},
        {"dome above the body's top edge", 700, 700, black},
        {"dome's crown", 1250, 420, black},
        {"above the dome", 1250, 300, background},
        {"lead К below the body", 783, 2700, colour(c.silver)},
        {"lead Э below the body", 1717, 3100, colour(c.silver)},
        {"between the leads", 1016, 2700, background},
        {"dot 6", 1250, 620, colour(c.bordo)},
        {"dot 7", 1250, 1495, colour(c.yellow)},
    };
    for (const auto& e : cases)
        EXPECT_EQ(g.at(e.x, e.y), e.expected) << e.what;

    // The four-dot scheme, as the scheme switch shows it.
    w.ui.shape(6).setVisible(false);
    w.ui.shape(7).setVisible(false);
    for (int k = 8; k <= 11; ++k)
        w.ui.shape(k).setVisible(true);
    const Grab four(w.ui.form.widget());
    EXPECT_EQ(four.at(1250, 620), black) << "dot 6 hidden: the dome shows";
    EXPECT_EQ(four.at(1250, 1495), grey) << "dot 7 hidden: the body shows";
    const std::pair<int, QColor> dots[] = {
        {8, colour(c.yellow)}, {9, colour(c.pink)}, {10, colour(c.white)}, {11, colour(c.green)}};
    for (const auto& [k, expected] : dots)
        EXPECT_EQ(four.at(w.el.xel[k], w.el.yel[k]), expected) << "dot " << k;
}

TEST(WindowPixels, BodyEdgesFallOnDevicePixels)
{
    DrawnWindow w;
    w.showAndWait();
    const Grab g(w.ui.form.widget());
    const QColor grey(128, 128, 128), black(0, 0, 0);
    const QColor background = w.ui.form.widget()->palette().color(QPalette::Window);
    // Along a row through the body, across its left edge at 550 twips.
    const int y = g.device(2000);
    const int edge = int(std::lround(550 / 15.0 * g.ratio));
    for (int x = edge - 3; x < edge + 3 * int(g.ratio); ++x) {
        const QColor px(g.image.pixel(x, y));
        const QColor expected = x < edge ? background : x < edge + int(g.ratio) ? black : grey;
        EXPECT_EQ(px, expected) << "device pixel " << x << ", edge at " << edge;
    }
}

TEST(WindowPixels, LongestHeadingStaysOnOneLine)
{
    DrawnWindow w;
    w.ui.text1.setCaption(QString::fromUtf8("Параметры транзистора КТ3102Л(И)"));
    w.showAndWait();
    const Grab g(w.ui.form.widget());
    // Rightmost dark pixel on the heading's own rows: near the box's right end when the
    // name stays beside the prefix, far short of it had the name been wrapped away.
    int rightmost = -1;
    for (int y = g.device(1020); y < g.device(1020 + 315); ++y)
        for (int x = 0; x < g.image.width(); ++x)
            if (QColor(g.image.pixel(x, y)).lightness() < 80 && x > rightmost)
                rightmost = x;
    EXPECT_GT(rightmost, g.device(2760 + 3255 - 300));
}
