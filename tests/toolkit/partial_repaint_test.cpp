// A change to a painted control redraws its old and new place and what overlaps them, and
// nothing else; what is on the screen after any run of changes is what a full redraw draws.
#include "repaint_check.h"
#include "toolkit/toolkit.h"

#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace ormis::toolkit;

namespace {

// A shape under a label whose caption runs past its box, a second shape, and a picture box
// over the first shape's edge.
struct Surface : ::testing::Test {
    Surface()
    {
        form.setWidth(7500);
        form.setHeight(4600);
        body.move(600, 600, 1500, 1500);
        body.setFillStyle(FillStyle::solid);
        body.setFillColor(0x808080);
        dot.move(3000, 2400, 300, 300);
        dot.setShape(ShapeKind::circle);
        dot.setFillStyle(FillStyle::solid);
        dot.setFillColor(0x00FFFF);
        label.move(900, 1200, 600, 300);
        label.setCaption("a caption longer than its box");
        picture.move(1950, 900, 600, 300);
        picture.setBackColor(0x0000FF);
        form.show();
        (void)QTest::qWaitForWindowExposed(form.widget());
    }

    Form form;
    Shape body{form};
    Shape dot{form};
    Label label{form};
    PictureBox picture{form};
};

// What drawing every shape and label in turn over the window's background gives, nothing kept
// from one repaint to the next.
QImage drawnInTurn(const Form& form)
{
    const QWidget& surface = *form.widget();
    const double ratio = surface.devicePixelRatioF();
    QImage image((QSizeF(surface.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(surface.palette().color(QPalette::Window));
    QPainter painter(&image);
    for (const GraphicControl* control : form.graphics())
        if (control->visible())
            control->paint(painter, ratio);
    return image;
}

void expectScreenAsDrawnInTurn(const Form& form)
{
    QCoreApplication::processEvents();
    const QImage onScreen =
        form.widget()->backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage reference = drawnInTurn(form);
    ASSERT_EQ(onScreen.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            differing += onScreen.pixel(x, y) != reference.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace

// The surface keeps unchanged shapes, and changed ones over them, in images between repaints;
// each pixel must still be composed back to front, whichever of the controls that meet there
// change, move or are drawn live.
TEST_F(Surface, KeptDrawingsStayComposedBackToFront)
{
    picture.setVisible(false);
    // Last made, so above the label and the dot it overlaps.
    Shape over{form};
    over.move(3150, 2550, 450, 450);
    over.setShape(ShapeKind::oval);
    over.setFillStyle(FillStyle::solid);
    over.setFillColor(0xFFFF00);
    QCoreApplication::processEvents();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a colour beneath a shape that has not changed", [&] { dot.setFillColor(0x0000FF); }},
        {"the same colour changed again", [&] { dot.setFillColor(0xFF00FF); }},
        {"a label moved under a shape above it", [&] { label.move(3000, 2700, 900, 300); }},
        {"the shape moved onto the label's old place", [&] {
             label.move(900, 1200, 600, 300);
             over.move(1050, 1250, 450, 450);
         }},
        {"a colour above the label", [&] { over.setFillColor(0x00FF00); }},
        {"a colour beneath the label and the shape", [&] { body.setFillColor(0x00FFFF); }},
        {"the label brought to the front", [&] { label.zOrder(); }},
        {"the shape hidden", [&] { over.setVisible(false); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        expectScreenAsDrawnInTurn(form);
    }
}

TEST_F(Surface, TheScreenStaysAsAFullRedrawDrawsIt)
{
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a shorter caption", [&] { label.setCaption("short"); }},
        {"a caption past the box again", [&] { label.setCaption("another caption past the box"); }},
        {"the label moved", [&] { label.move(2400, 300, 600, 300); }},
        {"a colour under the picture box", [&] { body.setFillColor(0x00FF00); }},
        {"the shape moved under the label", [&] { body.move(2100, 150, 900, 600); }},
        {"the shape hidden", [&] { body.setVisible(false); }},
        {"the picture box hidden", [&] { picture.setVisible(false); }},
        {"a circle drawn as a rectangle", [&] { dot.setShape(ShapeKind::rectangle); }},
        {"the label behind the shape brought to the front", [&] {
             body.setVisible(true);
             label.zOrder();
         }},
        {"the label hidden", [&] { label.setVisible(false); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        ormis::test::expectScreenAsFullRedraw(*form.widget());
    }
}

TEST_F(Surface, AChangeRedrawsItsOwnPlaceOnly)
{
    const QRect dotPixels(200, 160, 20, 20);      // 3000, 2400 twips and 300 square
    const QRect labelBox(60, 80, 40, 20);          // 900, 1200 and 600 x 300
    struct Case {
        const char* what;
        std::function<void()> change;
        QRect within;  // the repaint stays inside it
    };
    const Case cases[] = {
        {"a dot's colour", [&] { dot.setFillColor(0xFF00FF); }, dotPixels.adjusted(-3, -3, 3, 3)},
        {"a dot hidden", [&] { dot.setVisible(false); }, dotPixels.adjusted(-3, -3, 3, 3)},
        // The old caption ran past the box; a shorter one still clears all of it.
        {"a caption", [&] { label.setCaption("x"); }, labelBox.united(QRect(60, 80, 220, 20)).adjusted(-3, -3, 3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QCoreApplication::processEvents();
        ormis::test::RepaintSpy spy(*form.widget());
        c.change();
        QCoreApplication::processEvents();
        EXPECT_FALSE(spy.region.isEmpty());
        EXPECT_TRUE(c.within.contains(spy.region.boundingRect()))
            << spy.region.boundingRect().x() << "," << spy.region.boundingRect().y() << " "
            << spy.region.boundingRect().width() << "x" << spy.region.boundingRect().height();
    }
}
