// Boxes inside a container leave the pointer to the form's surface, which hands on what they
// would have had: a click is a left press and release over the same box, as Qt's grab of the
// box pressed has it, and the box's tooltip and cursor show while the pointer is over it.
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace ormis::toolkit;

namespace {

struct BoxesInAPane : ::testing::Test {
    BoxesInAPane()
    {
        form.setWidth(7500);
        form.setHeight(4600);
        form.setMouseDownHandler([this](int, int, float, float) { ++surfacePresses; });
        // The pane has no click of its own, as a palette's panel.
        boxes.setClickHandler([this](int i) { clicks.push_back(i); });
        boxes(0).setVisible(false);
        pane.move(1500, 1500, 1500, 1500);
        first.placeInside(pane);
        first.move(1650, 1650, 600, 300);
        second.placeInside(pane);
        second.move(1650, 2250, 600, 300);
        first.setToolTipText(QStringLiteral("first"));
        second.setToolTipText(QStringLiteral("second"));
        first.widget()->setCursor(Qt::PointingHandCursor);
        for (PictureBox* box : {&pane, &first, &second})
            box->setVisible(true);
        form.show();
        (void)QTest::qWaitForWindowExposed(form.widget());
    }

    QWindow* window() const { return form.widget()->windowHandle(); }
    static QPoint pixel(float x, float y) { return QPoint(int(x / 15), int(y / 15)); }
    void press(float x, float y, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(window(), b, {}, pixel(x, y)); }
    void release(float x, float y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), b, {}, pixel(x, y));
    }
    // The tooltip Qt asks for where the pointer rests: of the widget under it.
    QString restAt(float x, float y)
    {
        // Hidden at once, not faded out as hideText() does.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel"))
                w->hide();
        const QPoint at = pixel(x, y);
        QWidget* under = form.widget()->childAt(at);
        QWidget* target = under ? under : form.widget();
        QHelpEvent rest(QEvent::ToolTip, target->mapFrom(form.widget(), at), form.widget()->mapToGlobal(at));
        QApplication::sendEvent(target, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    Form form;
    PictureBox pane{form};
    ControlArray<PictureBox> boxes{0, std::make_unique<PictureBox>(form, 0)};
    PictureBox& first = boxes.Load(2);
    PictureBox& second = boxes.Load(3);
    std::vector<int> clicks;
    int surfacePresses = 0;
};

}  // namespace

TEST_F(BoxesInAPane, AClickIsAPressAndAReleaseOverTheSameBox)
{
    const struct {
        const char* name;
        float pressX, pressY, releaseX, releaseY;
        Qt::MouseButton button;
        std::vector<int> clicks;
    } cases[] = {
        {"on the first box", 1950, 1800, 1950, 1800, Qt::LeftButton, {2}},
        {"moved within it", 1700, 1700, 2200, 1900, Qt::LeftButton, {2}},
        {"pressed on the first, released on the second", 1950, 1800, 1950, 2400, Qt::LeftButton, {}},
        {"pressed on the first, released on the surface", 1950, 1800, 6000, 600, Qt::LeftButton, {}},
        {"pressed on the surface, released on the first", 6000, 600, 1950, 1800, Qt::LeftButton, {}},
        {"the right button", 1950, 1800, 1950, 1800, Qt::RightButton, {}},
        {"on the pane's margin", 1560, 2700, 1560, 2700, Qt::LeftButton, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        press(c.pressX, c.pressY, c.button);
        release(c.releaseX, c.releaseY, c.button);
        EXPECT_EQ(clicks, c.clicks);
    }
    EXPECT_EQ(surfacePresses, 1) << "only the press on the bare surface reaches MouseDown";
    // Another button pressed while the first is held goes to the box held, and spoils its click.
    clicks.clear();
    press(1950, 1800);
    press(6000, 600, Qt::RightButton);
    release(6000, 600, Qt::RightButton);
    release(1950, 1800);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(surfacePresses, 1);
}

TEST_F(BoxesInAPane, TheBoxUnderThePointerGivesTheTooltipAndTheCursor)
{
    EXPECT_EQ(restAt(1950, 1800), QStringLiteral("first"));
    EXPECT_EQ(restAt(1950, 2400), QStringLiteral("second"));
    EXPECT_EQ(restAt(1560, 2700), QString()) << "the pane has none";
    pane.setToolTipText(QStringLiteral("pane"));
    EXPECT_EQ(restAt(1560, 2700), QStringLiteral("pane"));

    QTest::mouseMove(window(), pixel(6000, 600));
    EXPECT_EQ(window()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(window(), pixel(1950, 1800));
    EXPECT_EQ(window()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(window(), pixel(1950, 2400));
    EXPECT_EQ(window()->cursor().shape(), Qt::ArrowCursor) << "the second box has none of its own";
    QTest::mouseMove(window(), pixel(1950, 1800));
    ASSERT_EQ(window()->cursor().shape(), Qt::PointingHandCursor);
    // A click that closes the pane takes its cursor away, the pointer resting where it was.
    boxes.setClickHandler([this](int) { pane.setVisible(false); });
    press(1950, 1800);
    release(1950, 1800);
    EXPECT_EQ(window()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(restAt(1950, 1800), QString());
}

// A pane shown is shown with no grab of the mouse held for it: none is left behind, a grab
// someone else holds (a menu's) stays theirs, and the boxes answer the pointer at once.
TEST_F(BoxesInAPane, APaneShownLeavesTheMouseGrabAsItWas)
{
    pane.setVisible(false);
    pane.setVisible(true);
    EXPECT_TRUE(first.widget()->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    press(1950, 1800);
    release(1950, 1800);
    EXPECT_EQ(clicks, std::vector<int>{2});

    QWidget menu;
    menu.show();
    menu.grabMouse();
    pane.setVisible(false);
    pane.setVisible(true);
    EXPECT_TRUE(second.widget()->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), &menu);
    menu.releaseMouse();
}

// The program's cursor for the surface and a box's own are settled in one step: the pointer
// moving from a place where the program shows the hand onto a box with the hand changes nothing
// on the window, and the box closing under it gives the window the program's cursor there.
TEST_F(BoxesInAPane, TheSurfacesCursorGivesWayToABoxsWithoutAFlicker)
{
    struct CursorChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::CursorChange;
            return false;
        }
    } changes;
    form.setSurfaceCursor(Qt::PointingHandCursor, QPointF(pixel(6000, 600)));
    ASSERT_EQ(window()->cursor().shape(), Qt::PointingHandCursor);
    window()->installEventFilter(&changes);
    form.setSurfaceCursor(Qt::ArrowCursor, QPointF(pixel(1950, 1800)));
    QTest::mouseMove(window(), pixel(1950, 1800));
    EXPECT_EQ(window()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(changes.count, 0) << "no arrow between the two hands";

    boxes.setClickHandler([this](int) { pane.setVisible(false); });
    press(1950, 1800);
    release(1950, 1800);
    EXPECT_EQ(window()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(changes.count, 1);
    window()->removeEventFilter(&changes);
}
