#include "app/form1.h"
#include "press.h"
#include "scratch_dir.h"

#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using ormis::app::Form1;
using namespace ormis::window;
namespace toolkit = ormis::toolkit;

namespace {

struct StartedForm1 : ::testing::Test {
    // Start-up opens trans.mdb in the working directory: the build's own.
    ormis::test::WorkingDir cwd{ORMIS_BINARY_DIR};

    StartedForm1()
    {
        started = form.Form_Load();
        form.show();
        (void)QTest::qWaitForWindowExposed(&form.widget());
    }

    void pressAt(float x, float y, Qt::MouseButton button = Qt::LeftButton)
    {
        ormis::window::testing::clickAt(&form.widget(), x, y, button);
    }

    Form1 form;
    Form1Controls& ui = form.controls();
    bool started = false;
};

}  // namespace

TEST_F(StartedForm1, ControlsAsStartUpLeavesThem)
{
    ASSERT_TRUE(started);
    EXPECT_EQ(ui.transistor.caption(), QString::fromUtf8("КТ502А"));
    EXPECT_EQ(ui.text1.caption(), QString::fromUtf8("Параметры транзистора КТ502А"));
    EXPECT_EQ(ui.sw.caption(), QString::fromUtf8("2-точки"));
    EXPECT_FALSE(ui.up.visible());
    EXPECT_FALSE(ui.down.visible());
    for (int k = 6; k <= 11; ++k)
        EXPECT_EQ(ui.shape(k).visible(), k <= 7) << "dot " << k;
    EXPECT_EQ(ui.shape(7).fillColor(), form.colours.yellow);
    EXPECT_EQ(ui.shape(6).fillColor(), form.colours.bordo);
    EXPECT_EQ(form.el.xel[7], 1250);
    EXPECT_EQ(form.wf, ui.form.width());
    EXPECT_EQ(ui.form.scaleMode(), toolkit::kScaleTwips);
}

TEST_F(StartedForm1, SchemeSwitchActsOnTheDotsAndCaptions)
{
    ASSERT_TRUE(started);
    QTest::mouseClick(ui.sw.widget(), Qt::LeftButton);
    EXPECT_EQ(ui.sw.caption(), QString::fromUtf8("4-точки"));
    EXPECT_EQ(ui.transistor.caption(), QString::fromUtf8("КТ351А  октябрь   1985"));
    EXPECT_EQ(ui.text1.caption(), QString::fromUtf8("Параметры транзистора КТ351А"));
    for (int k = 6; k <= 11; ++k)
        EXPECT_EQ(ui.shape(k).visible(), k >= 8) << "dot " << k;
}

TEST_F(StartedForm1, PressesReachMouseDownOnlyFromTheSurface)
{
    ASSERT_TRUE(started);
    pressAt(3000, 1500);  // Text2
    pressAt(3000, 450);   // the heading's row is clear here; sw lies further right
    const float afterSurface = form.xm;
    EXPECT_EQ(afterSurface, 3000.0f) << "bare surface";
    pressAt(4500, 450);   // sw
    pressAt(3300, 1100);  // the heading label
    EXPECT_EQ(form.xm, 3000.0f) << "button and label keep their presses";
    pressAt(780, 2700, Qt::RightButton);  // lead К, on a whole pixel
    EXPECT_EQ(form.xm, 780.0f);
    EXPECT_EQ(form.ym, 2700.0f);
}

TEST_F(StartedForm1, ParameterLinesFillTheTextBoxesInOrder)
{
    ASSERT_TRUE(started);
    form.setParameterLines({"Uke=", "Ik_имп=", "Ik=", "Fгр=", "Pрасс=", "h21"});
    const toolkit::TextBox* boxes[] = {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7};
    const char* texts[] = {"Uke=", "Ik_имп=", "Ik=", "Fгр=", "Pрасс=", "h21"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(boxes[i]->text(), QString::fromUtf8(texts[i]));
}
