#include "press.h"
#include "toolkit/toolkit.h"
#include "toolkit/tooltip_text_p.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace ormis::toolkit;

namespace {

struct Press {
    int button, shift;
    float x, y;
};

// A form with one control of each kind, shown, recording what reaches MouseDown.
struct ToolkitForm : ::testing::Test {
    ToolkitForm()
    {
        form.setWidth(7500);
        form.setHeight(4600);
        form.setMouseDownHandler([this](int b, int s, float x, float y) { presses.push_back({b, s, x, y}); });
        body.move(600, 600, 1500, 1500);
        body.setFillStyle(FillStyle::solid);
        label.move(3000, 300, 1500, 300);
        label.setCaption("label");
        box.move(3000, 900, 1500, 300);
        box.setLocked(true);
        button.move(3000, 1500, 1500, 300);
        picture.move(3000, 2100, 1500, 300);
        picture.setClickHandler([this](int i) { clicks.push_back(i); });
        form.show();
        (void)QTest::qWaitForWindowExposed(form.widget());
    }

    void pressAt(float x, float y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        ormis::window::testing::clickAt(form.widget(), x, y, b, m);
    }

    Form form;
    Shape body{form};
    Label label{form};
    TextBox box{form};
    CommandButton button{form};
    PictureBox picture{form, 7};
    std::vector<Press> presses;
    std::vector<int> clicks;
};

}  // namespace

TEST_F(ToolkitForm, PlacesAndSizesReadBackExactlyAsSet)
{
    const float values[] = {695.8333f, 1629.1666f, 466.66666f, 233.33333f, 42.5f, 0.0001f};
    std::vector<Control*> controls{&body, &label, &box, &button, &picture};
    for (Control* c : controls)
        for (float v : values) {
            c->setLeft(v);
            c->setTop(v + 1);
            c->setWidth(v + 2);
            c->setHeight(v + 3);
            EXPECT_EQ(c->left(), v);
            EXPECT_EQ(c->top(), v + 1);
            EXPECT_EQ(c->width(), v + 2);
            EXPECT_EQ(c->height(), v + 3);
        }
    form.setWidth(7500);
    EXPECT_EQ(form.width(), 7500.0f);
    EXPECT_EQ(form.height(), 4600.0f);
}

TEST_F(ToolkitForm, WidgetsArePlacedAtFifteenTwipsAPixel)
{
    box.move(2760, 2340, 3315, 285);
    EXPECT_EQ(box.widget()->geometry(), QRect(184, 156, 221, 19));
    // Edges at 11.87, 28.93 across and 28.53, 37.07 down: edges round, not sizes.
    picture.move(178, 428, 256, 128);
    EXPECT_EQ(picture.widget()->geometry(), QRect(12, 29, 17, 8));
    EXPECT_EQ(form.widget()->size(), QSize(494, 281));
}

TEST_F(ToolkitForm, PressOnShapeOrBareSurfaceReachesMouseDownInTwips)
{
    pressAt(1350, 1350);
    pressAt(6000, 3900, Qt::RightButton, Qt::ShiftModifier);
    pressAt(150, 150, Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[0].button, kLeftButton);
    EXPECT_EQ(presses[0].shift, 0);
    EXPECT_EQ(presses[0].x, 1350.0f);
    EXPECT_EQ(presses[0].y, 1350.0f);
    EXPECT_EQ(presses[1].button, kRightButton);
    EXPECT_EQ(presses[1].shift, kShiftMask);
    EXPECT_EQ(presses[2].button, kMiddleButton);
    EXPECT_EQ(presses[2].shift, kCtrlMask | kAltMask);
}

TEST_F(ToolkitForm, PressesOverOtherControlsStayWithThem)
{
    bool buttonClicked = false;
    button.setClickHandler([&] { buttonClicked = true; });
    pressAt(3750, 450);   // label
    pressAt(3750, 1050);  // text box
    pressAt(3750, 1650);  // button
    pressAt(3750, 2250);  // picture box
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(buttonClicked);
    EXPECT_EQ(clicks, std::vector<int>{7});
}

TEST_F(ToolkitForm, AWidgetAboveAShapeTakesThePress)
{
    picture.move(900, 900, 300, 300);
    pressAt(1050, 1050);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(clicks, std::vector<int>{7});
    picture.setVisible(false);
    pressAt(1050, 1050);
    EXPECT_EQ(presses.size(), 1u) << "a hidden box lets the press through to the shape";
}

TEST_F(ToolkitForm, LabelChangeRunsInsideTheAssignmentOnlyForADifferentText)
{
    std::vector<QString> seen;
    // Like the heading rule: the handler assigns again, the nested run assigns the same
    // text and so raises nothing.
    label.setChangeHandler([&] {
        seen.push_back(label.caption());
        label.setCaption("Параметры транзистора КТ502А");
    });
    label.setCaption("КТ502А");
    EXPECT_EQ(label.caption(), QString("Параметры транзистора КТ502А"));
    EXPECT_EQ(seen, (std::vector<QString>{"КТ502А", "Параметры транзистора КТ502А"}));
    seen.clear();
    label.setCaption("Параметры транзистора КТ502А");
    EXPECT_TRUE(seen.empty());
}

TEST_F(ToolkitForm, ALabelsTooltipShowsOverItAndNowhereElse)
{
    const auto restAt = [this](float x, float y) {
        const QPoint local(int(x / 15), int(y / 15));
        QHelpEvent help(QEvent::ToolTip, local, form.widget()->mapToGlobal(local));
        QApplication::sendEvent(form.widget(), &help);
    };
    // A tooltip being hidden lingers for a moment before it goes.
    const auto tipGoes = [] { return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000); };
    label.setToolTipText("подсказка");
    restAt(3750, 450);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString("подсказка"));
    restAt(1350, 1350);
    EXPECT_TRUE(tipGoes()) << "the shape has none";
    restAt(3750, 450);
    label.setVisible(false);
    restAt(3750, 450);
    EXPECT_TRUE(tipGoes()) << "a hidden label shows none";
}

TEST_F(ToolkitForm, TextBoxChangeOnlyForADifferentText)
{
    int changes = 0;
    box.setChangeHandler([&] { ++changes; });
    box.setText("Uke=");
    box.setText("Uke=");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.text(), QString("Uke="));
    EXPECT_TRUE(box.lineEdit()->isReadOnly());
}

// The tooltip is for the eye; what a screen reader hears of the box is set on its own.
TEST_F(ToolkitForm, ATextBoxsTooltipIsBrokenForTheScreenAndItsDescriptionSetApart)
{
    const QString remark = "Таблица rudatasheet.ru (по справочнику). Uкэ при Rбэ=10 кОм; Iк_имп — импульсный ток";
    box.setToolTipText(remark);
    EXPECT_EQ(box.toolTipText(), remark);
    EXPECT_EQ(box.lineEdit()->toolTip(), wrappedForTooltip(remark));
    EXPECT_TRUE(box.lineEdit()->toolTip().contains('\n'));
    EXPECT_EQ(box.lineEdit()->accessibleDescription(), QString());
    box.setAccessibleDescription("нет данных в источниках");
    EXPECT_EQ(box.lineEdit()->accessibleDescription(), QString("нет данных в источниках"));
}

TEST_F(ToolkitForm, AutoSizeLabelTakesItsTextsWidth)
{
    label.setAutoSize(true);
    label.setCaption("Э");
    const QFontMetrics m(label.font());
    EXPECT_EQ(label.width(), float(m.horizontalAdvance("Э") * 15));
    EXPECT_EQ(label.height(), float(m.height() * 15));
    label.setCaption("ЭЭЭ");
    EXPECT_GT(label.width(), float(m.horizontalAdvance("Э") * 15));
}

TEST_F(ToolkitForm, LoadCopiesTheDesignHiddenAndBehindItsLayer)
{
    ControlArray<Shape> shapes(1, std::make_unique<Shape>(form, 1));
    Shape& design = shapes(1);
    design.move(10, 20, 30, 40);
    design.setShape(ShapeKind::oval);
    design.setFillColor(0x123456);
    design.setFillStyle(FillStyle::solid);
    Shape& copy = shapes.Load(2);
    EXPECT_FALSE(copy.visible());
    EXPECT_TRUE(design.visible());
    EXPECT_EQ(copy.index(), 2);
    EXPECT_EQ(copy.shape(), ShapeKind::oval);
    EXPECT_EQ(copy.fillColor(), 0x123456u);
    EXPECT_EQ(copy.fillStyle(), FillStyle::solid);
    EXPECT_EQ(copy.left(), 10.0f);
    EXPECT_EQ(copy.height(), 40.0f);
    EXPECT_EQ(form.graphics().front(), &copy) << "behind the shapes and labels already there";
    copy.zOrder();
    EXPECT_EQ(form.graphics().back(), &copy);
    EXPECT_THROW(shapes(3), std::out_of_range);
    EXPECT_THROW(shapes.Load(2), std::logic_error);

    ControlArray<PictureBox> boxes(0, std::make_unique<PictureBox>(form, 0));
    std::vector<int> indices;
    boxes.setClickHandler([&](int i) { indices.push_back(i); });
    boxes(0).setBackColor(0xC0C0C0);
    boxes(0).setTag("КТ203");
    boxes(0).setToolTipText("бордовый");
    PictureBox& swatch = boxes.Load(5);
    EXPECT_FALSE(swatch.visible());
    EXPECT_EQ(swatch.backColor(), 0xC0C0C0u);
    EXPECT_EQ(swatch.tag(), QString("КТ203"));
    EXPECT_EQ(swatch.widget()->toolTip(), QString("бордовый"));
    const QObjectList& stack = form.widget()->children();
    EXPECT_LT(stack.indexOf(swatch.widget()), stack.indexOf(box.widget())) << "behind the existing widgets";
    swatch.zOrder();
    EXPECT_EQ(form.widget()->children().last(), swatch.widget());
    swatch.setVisible(true);
    swatch.move(4500, 3000, 300, 300);
    pressAt(4650, 3150);
    boxes(0).click();
    EXPECT_EQ(indices, (std::vector<int>{5, 0}));
}

TEST_F(ToolkitForm, ZOrderBringsAWidgetToTheFrontOfItsLayerOnly)
{
    picture.move(3000, 900, 1500, 300);  // over the text box
    box.zOrder();
    pressAt(3750, 1050);
    EXPECT_TRUE(clicks.empty()) << "the text box now covers the picture box";
    picture.zOrder();
    pressAt(3750, 1050);
    EXPECT_EQ(clicks, std::vector<int>{7});
    label.move(600, 600, 1500, 300);  // over the shape
    body.zOrder();
    pressAt(1350, 750);
    EXPECT_TRUE(presses.empty()) << "a label keeps a press even under a shape painted over it";
}

namespace {

// Counts the Show events of the widgets it watches: each is a show the window system may be
// asked about the pointer for.
struct ShowCounter : QObject {
    std::vector<QObject*> shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown.push_back(watched);
        return false;
    }
};

}  // namespace

// A box inside a container keeps its place in the form's twips, shows only with the container,
// and, set visible while the container is hidden, appears in the container's own show; a copy
// made by Load is never shown on its way to hidden.
TEST_F(ToolkitForm, ABoxInsideAContainerShowsWithItAndKeepsItsTwips)
{
    ControlArray<PictureBox> boxes(0, std::make_unique<PictureBox>(form, 0));
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    PictureBox& pane = boxes.Load(1);
    PictureBox& inside = boxes.Load(2);
    EXPECT_TRUE(counter.shown.empty()) << "Load's copies are hidden from the start";

    pane.move(450, 600, 1200, 1500);
    inside.placeInside(pane);
    inside.move(480, 630, 300, 150);
    EXPECT_EQ(inside.widget()->parentWidget(), pane.widget());
    EXPECT_EQ(inside.widget()->geometry(), QRect(2, 2, 20, 10)) << "from the pane's whole pixels";
    inside.setVisible(true);
    EXPECT_FALSE(inside.widget()->isVisible()) << "the pane is hidden";
    EXPECT_TRUE(counter.shown.empty());
    pane.setVisible(true);
    std::sort(counter.shown.begin(), counter.shown.end());
    std::vector<QObject*> both{pane.widget(), inside.widget()};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(counter.shown, both) << "one show each, the box's inside the pane's";
    EXPECT_TRUE(inside.widget()->isVisible());

    pane.setLeft(1500);
    EXPECT_EQ(inside.widget()->mapTo(form.widget(), QPoint(0, 0)), QPoint(32, 42)) << "its own twips, not the pane's";
    inside.setLeft(1530);
    EXPECT_EQ(inside.widget()->geometry().topLeft(), QPoint(2, 2));
    pane.setVisible(false);
    EXPECT_FALSE(inside.widget()->isVisible());
    EXPECT_TRUE(inside.visible()) << "its own setting stays as set";
    qApp->removeEventFilter(&counter);
}

// A text the window's edge would cut is shown in a smaller size of its font, down to three
// quarters of it; what is still too wide then widens the window, whose size in twips reads as
// set. The font as set reads back unchanged.
TEST_F(ToolkitForm, TextsTheWindowsEdgeWouldCutShrinkThenWidenTheWindow)
{
    const int client = form.widget()->width();
    const float twipsWide = form.width();
    const QFont design = designFont(kTimesNewRoman, 9.75, true);
    label.setFont(design);
    box.setFont(design);
    const auto lineRight = [](const Label& l) {
        return l.pixelRect(1.0).left() + QFontMetricsF(l.drawnFont()).horizontalAdvance(l.caption());
    };
    const QString caption = QStringLiteral("Параметры транзистора");
    const double designWidth = QFontMetricsF(label.font()).horizontalAdvance(caption);

    // A little too wide at the design size: a smaller size, the window as it was.
    label.move(float((client - designWidth * 0.9) * 15), 300, 1500, 300);
    label.setCaption(caption);
    EXPECT_LT(label.drawnFont().pixelSize(), label.font().pixelSize());
    EXPECT_GE(4 * label.drawnFont().pixelSize(), 3 * label.font().pixelSize());
    EXPECT_EQ(label.drawnFont().family(), label.font().family());
    EXPECT_LE(lineRight(label), client);
    EXPECT_EQ(form.widget()->width(), client);

    // Far too wide: the smallest size, and the window grows to the end of the line.
    label.setLeft(float((client - designWidth * 0.5) * 15));
    const int own = label.font().pixelSize();
    EXPECT_EQ(label.drawnFont().pixelSize(), (3 * own + 3) / 4) << "three quarters, rounded up";
    EXPECT_GE(form.widget()->width(), int(std::ceil(lineRight(label))));
    EXPECT_GT(form.widget()->width(), client);
    EXPECT_EQ(form.width(), twipsWide);

    // Back in its room, the label's own size again.
    label.setLeft(3000);
    EXPECT_EQ(label.drawnFont(), label.font());

    // A text box reaching past the window's edge: its text fits what the window shows of it.
    const QFont boxFont = design;
    box.move(float((form.widget()->width() - 60) * 15), 900, 3000, 300);
    box.setText(QStringLiteral("Ik_имп= 200 мА"));
    EXPECT_LT(box.lineEdit()->font().pixelSize(), boxFont.pixelSize());
    EXPECT_EQ(box.font(), boxFont);
    box.move(3000, 900, 3000, 300);
    EXPECT_EQ(box.lineEdit()->font(), boxFont);
}
