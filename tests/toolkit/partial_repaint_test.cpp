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

// A filled round or oval shape at a place in twips.
void placeFilled(Shape& shape, int left, int top, int size, ShapeKind kind, Colour colour)
{
    shape.move(left, top, size, size);
    shape.setShape(kind);
    shape.setFillStyle(FillStyle::solid);
    shape.setFillColor(colour);
}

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
        placeFilled(dot, 3000, 2400, 300, ShapeKind::circle, 0x00FFFF);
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
    placeFilled(over, 3150, 2550, 450, ShapeKind::oval, 0xFFFF00);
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

// A pane paints the boxes inside it, as each would paint itself over it in turn: a box shown or
// hidden while the pane is hidden appears or stays away with the pane's show, and a box's colour
// or place changed while the pane is open reaches the screen.
TEST_F(Surface, ABoxInsideAPaneIsOnTheScreenAsItsOwnSettingsSay)
{
    picture.setVisible(false);
    PictureBox pane{form};
    PictureBox first{form};
    PictureBox second{form};
    pane.move(4500, 300, 900, 1200);
    pane.setBackColor(0xC0C0C0);
    first.placeInside(pane);
    second.placeInside(pane);
    first.move(4560, 360, 600, 300);
    second.move(4560, 750, 600, 300);
    first.setBackColor(0x0000FF);
    second.setBackColor(0x00FF00);
    pane.setVisible(false);
    QCoreApplication::processEvents();
    const auto onScreen = [&](float x, float y) {
        // A show posts its update, which posts the repaint.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        const QImage image = form.widget()->backingStore()->handle()->toImage();
        const double ratio = form.widget()->devicePixelRatioF();
        return QColor(image.pixel(int(x / 15 * ratio), int(y / 15 * ratio)));
    };
    const QColor paneColour = toQColor(0xC0C0C0), border(64, 64, 64);
    // Pixels (twips) inside each box, on the first box's border, and on the pane between them.
    const float firstX = 4800, firstY = 500, secondY = 900, between = 700, firstEdgeY = 360;

    second.setVisible(false);
    pane.setVisible(true);
    EXPECT_EQ(onScreen(firstX, firstY), toQColor(0x0000FF));
    EXPECT_EQ(onScreen(firstX, firstEdgeY), border);
    EXPECT_EQ(onScreen(firstX, between), paneColour);
    EXPECT_EQ(onScreen(firstX, secondY), paneColour) << "hidden while the pane was";
    EXPECT_FALSE(second.widget()->isVisible());

    pane.setVisible(false);
    first.setVisible(false);
    second.setVisible(true);
    pane.setVisible(true);
    EXPECT_EQ(onScreen(firstX, firstY), paneColour) << "hidden while the pane was";
    EXPECT_FALSE(first.widget()->isVisible());
    EXPECT_EQ(onScreen(firstX, secondY), toQColor(0x00FF00)) << "shown while the pane was hidden";
    EXPECT_TRUE(second.widget()->isVisible());
    ormis::test::expectScreenAsFullRedraw(*form.widget());

    second.setBackColor(0xFF0000);
    EXPECT_EQ(onScreen(firstX, secondY), toQColor(0xFF0000)) << "a new colour with the pane open";
    second.setTop(360);
    EXPECT_EQ(onScreen(firstX, firstY), toQColor(0xFF0000)) << "its new place";
    EXPECT_EQ(onScreen(firstX, secondY), paneColour) << "its old place";
    second.refresh();
    ormis::test::expectScreenAsFullRedraw(*form.widget());
    first.setVisible(true);
    first.zOrder();
    EXPECT_EQ(onScreen(firstX, firstY), toQColor(0x0000FF)) << "the box in front over the other";
    pane.setVisible(false);
    EXPECT_EQ(onScreen(firstX, firstY), form.widget()->palette().color(QPalette::Window));
    ormis::test::expectScreenAsFullRedraw(*form.widget());
}

// A caption that changes some of its letters repaints those, old and new, once both captions
// have been drawn; what is on the screen is still each control drawn in turn, whatever the
// alignment, and whatever shares the pixels.
TEST_F(Surface, ACaptionRepaintsTheLettersThatChange)
{
    picture.setVisible(false);
    label.move(2400, 2250, 1800, 300);  // over the dot's left half
    QCoreApplication::processEvents();
    for (const Alignment alignment : {Alignment::left, Alignment::centre, Alignment::right}) {
        label.setAlignment(alignment);
        for (int round = 0; round < 2; ++round)
            for (const char* caption : {"КТ502А", "КТ503А", "КТ3102Л(И)", "КТ502Б", "КТ 502А", "КТ502А"}) {
                SCOPED_TRACE(caption);
                label.setCaption(QString::fromUtf8(caption));
                expectScreenAsDrawnInTurn(form);
            }
    }
    label.setAlignment(Alignment::left);
    label.setCaption(QString::fromUtf8("КТ502А"));
    QCoreApplication::processEvents();
    ormis::test::RepaintSpy spy(*form.widget());
    label.setCaption(QString::fromUtf8("КТ503А"));
    QCoreApplication::processEvents();
    const QRectF text = label.textRect(form.widget()->devicePixelRatioF());
    ASSERT_FALSE(spy.region.isEmpty());
    EXPECT_GT(spy.region.boundingRect().left(), text.left() + text.width() / 3) << "КТ50 stays";
    EXPECT_LT(spy.region.boundingRect().right(), text.right()) << "А stays";
    expectScreenAsDrawnInTurn(form);
}

// The focus ring round a dot is drawn once and copied: the screen stays what a full redraw gives
// as the focus goes back and forth between two dots and a dot's colour changes under its ring,
// and the copy covers nothing but the ring.
TEST_F(Surface, ARingRoundADotIsWhatDrawingItGivesOverWhatIsBeneath)
{
    picture.setVisible(false);
    Shape other{form};
    placeFilled(other, 4200, 2400, 300, ShapeKind::circle, 0xFF00FF);
    dot.setTabStop(true);
    other.setTabStop(true);
    form.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    dot.focusStop()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.widget()->windowHandle(), Qt::Key_Control);  // the keyboard in use shows the ring
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the first dot ringed", [] {}},
        {"the other dot", [&] { other.focusStop()->setFocus(Qt::TabFocusReason); }},
        {"the first again", [&] { dot.focusStop()->setFocus(Qt::TabFocusReason); }},
        {"its colour changed under the ring", [&] { dot.setFillColor(0x0000FF); }},
        {"the other again", [&] { other.focusStop()->setFocus(Qt::TabFocusReason); }},
        {"the first over its new colour", [&] { dot.focusStop()->setFocus(Qt::TabFocusReason); }},
        {"its old colour back", [&] { dot.setFillColor(0xFF00FF); }},
        {"away and back", [&] {
             other.focusStop()->setFocus(Qt::TabFocusReason);
             QCoreApplication::processEvents();
             dot.focusStop()->setFocus(Qt::TabFocusReason);
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        ormis::test::expectScreenAsFullRedraw(*form.widget());
    }
    // The dot spans pixels 200 to 220 across and 160 to 180 down; its ring's box reaches 4 beyond.
    const QImage onScreen = form.widget()->backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage unringed = drawnInTurn(form);
    const double ratio = form.widget()->devicePixelRatioF();
    const auto at = [&](const QImage& image, int x, int y) { return image.pixel(int(x * ratio), int(y * ratio)); };
    EXPECT_NE(at(onScreen, 198, 170), at(unringed, 198, 170)) << "the ring is there, left of the dot";
    EXPECT_EQ(at(onScreen, 210, 170), at(unringed, 210, 170)) << "the dot's colour shows inside it";
    EXPECT_EQ(at(onScreen, 197, 157), at(unringed, 197, 157)) << "the box's corner outside the oval is untouched";
}
