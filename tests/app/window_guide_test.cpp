// What the window says of itself to a first-time user: a pointing hand over what can be
// pressed, tooltips that tell what a dot, the scheme button and each swatch mean, F1's help
// and About, and the keys in the window's description for a screen reader.
#include "running_window.h"

#include "app/window_guide.h"
#include "window/help_window.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTextBrowser>
#include <QToolTip>

#include <gtest/gtest.h>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::app::testing::TwipsPoint;

namespace {

Qt::CursorShape cursorAt(RunningWindow& w, TwipsPoint p)
{
    QTest::mouseMove(w.window(), RunningWindow::pixelAt(p));
    QApplication::processEvents();
    QWidget* under = w.form.widget().childAt(RunningWindow::pixelAt(p));
    return (under ? under : &w.form.widget())->cursor().shape();
}

}  // namespace

TEST(WindowGuide, APointingHandOverWhatCanBePressed)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    const struct {
        const char* name;
        TwipsPoint at;
        bool hand;
    } places[] = {
        {"the type dot", {1250, 1495}, true},
        {"the letter dot", {1250, 620}, true},
        {"the body between the dots", {620, 1450}, false},
        {"empty surface", {6500, 600}, false},
        {"the hidden dot 8", {900, 1145}, false},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(cursorAt(w, place.at) == Qt::PointingHandCursor, place.hand);
    }
    EXPECT_EQ(w.form.controls().sw.widget()->cursor().shape(), Qt::PointingHandCursor);
    w.pressDot(7);
    for (int i : {0, 6, 10})
        EXPECT_EQ(w.swatchWidget(i)->cursor().shape(), Qt::PointingHandCursor) << i;
    // In four dots the hand follows the dots shown.
    w.clickScheme();
    EXPECT_TRUE(cursorAt(w, {900, 1145}) == Qt::PointingHandCursor);
    EXPECT_FALSE(cursorAt(w, {1250, 1495}) == Qt::PointingHandCursor);
}

// What the pointer meets over a swatch of the open palette, through the window as Qt hands it on:
// the pointing hand, the swatch's meaning when it rests, and a press chooses the swatch.
TEST(WindowGuide, OverASwatchThePointerFindsTheHandAndTheMeaning)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    w.pressDot(7);
    const auto& swatch = w.form.controls().cv(7);
    const QPoint at = RunningWindow::pixelAt({swatch.left() + swatch.width() / 2.0, swatch.top() + swatch.height() / 2.0});
    QTest::mouseMove(w.window(), RunningWindow::pixelAt({6500, 600}));
    QTest::mouseMove(w.window(), at);
    EXPECT_EQ(w.window()->cursor().shape(), Qt::PointingHandCursor);
    // Resting, Qt asks the widget under the pointer for its tooltip.
    QWidget* surface = &w.form.widget();
    QWidget* under = surface->childAt(at);
    QWidget* target = under ? under : surface;
    QHelpEvent rest(QEvent::ToolTip, target->mapFrom(surface, at), surface->mapToGlobal(at));
    QApplication::sendEvent(target, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), q("белый — КТ503"));
    QToolTip::hideText();
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w.openPalette(), -1);
    EXPECT_EQ(w.markingLine(), q("КТ503А"));
    EXPECT_NE(w.window()->cursor().shape(), Qt::PointingHandCursor) << "the hand went with the palette";
}

TEST(WindowGuide, TooltipsTellWhatADotAButtonAndASwatchMean)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    const auto& ui = w.form.controls();
    EXPECT_EQ(ui.shape(7).toolTipText(), q("Тип: жёлтый — КТ502. Нажмите, чтобы выбрать цвет."));
    EXPECT_EQ(ui.shape(6).toolTipText(), q("Группа: бордовый — А. Нажмите, чтобы выбрать цвет."));
    EXPECT_EQ(ui.sw.widget()->toolTip(), q("Схема из двух точек: тип и группа. Нажмите, чтобы перейти к четырём точкам."));
    w.pressDot(7);
    const std::pair<int, const char*> swatches[] = {
        {7, "белый — КТ503"}, {8, "тёмн.зелёный — КТ3102"}, {20, "светл.табачный — Л(И)"},
        {46, "салатовый — май"}, {63, "голубой — 1986"}};
    for (const auto& [i, tip] : swatches)
        EXPECT_EQ(ui.cv(i).toolTipText(), q(tip)) << i;
    // A choice changes the dot's tip; a switch the button's.
    w.clickSwatch(7);
    EXPECT_EQ(ui.shape(7).toolTipText(), q("Тип: белый — КТ503. Нажмите, чтобы выбрать цвет."));
    w.clickScheme();
    EXPECT_EQ(ui.sw.widget()->toolTip(),
              q("Схема из четырёх точек: тип, группа, месяц и год. Нажмите, чтобы перейти к двум точкам."));
    EXPECT_EQ(ui.shape(10).toolTipText(), q("Месяц: белый — октябрь. Нажмите, чтобы выбрать цвет."));
}

TEST(WindowGuide, F1OpensTheHelpAndTheMenuTheAbout)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(w.form.guide().helpWindow(), nullptr) << "made when first asked for";
    w.key(Qt::Key_F1);
    ormis::window::HelpWindow* help = w.form.guide().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->page(), ormis::window::HelpWindow::Page::help);
    const QString helpText = help->text(ormis::window::HelpWindow::Page::help).toPlainText();
    for (const char* part : {"Как читать точки", "Клавиши", "Поиск по обозначению", "Ctrl+F", "Home", "Ctrl+C", "Esc"})
        EXPECT_TRUE(helpText.contains(q(part))) << part;
    help->close();
    w.form.guide().showAbout();
    EXPECT_EQ(help->page(), ormis::window::HelpWindow::Page::about);
    const QString about = help->text(ormis::window::HelpWindow::Page::about).toPlainText();
    for (const char* part : {"Ormis " ORMIS_VERSION, "Откуда данные", "справочных листов", "Лицензия", "MIT", "trans.mdb"})
        EXPECT_TRUE(about.contains(q(part))) << part;
}

TEST(WindowGuide, AScreenReaderHearsTheKeysAndEnterSwitchesTheScheme)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    const QString keys = QAccessible::queryAccessibleInterface(&w.form.widget())->text(QAccessible::Description);
    EXPECT_TRUE(keys.contains(q("Ctrl+F")) && keys.contains(q("F1")) && keys.contains(q("Ctrl+C"))) << keys.toStdString();
    w.form.controls().sw.widget()->setFocus();
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.schemeCaption(), q("4-точки"));
    w.key(Qt::Key_Enter);
    EXPECT_EQ(w.schemeCaption(), q("2-точки"));
}
