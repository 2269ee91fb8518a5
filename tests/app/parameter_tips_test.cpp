// What the heading and the six lines say when the pointer rests on them, or a screen
// reader asks: the record's remark and the sites of its source, and for an empty line
// why it is empty. An older trans.mdb without those columns shows no tooltips at all.
#include "running_window.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <gtest/gtest.h>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::jet::Null;

namespace {

constexpr char kRemark[] = "Справочный лист radiolibrary.ru. fгр не найдена.";
constexpr char kAbout[] = "Справочный лист radiolibrary.ru. fгр не найдена.\nИсточник: radiolibrary.ru";

// Start-up finds КТ502А: every value but Fgr is given.
class AnnotatedDatabase {
public:
    AnnotatedDatabase()
    {
        ormis::test::writeDb(
            dir_ / "trans.mdb",
            {ormis::test::annotatedTransistor(
                "КТ502А", {40.0f, 350.0f, 150.0f, Null{}, 350.0f, std::string("80(-)240")}, std::string(kRemark),
                std::string("https://radiolibrary.ru/reference/transistor/kt502g.html"))},
            ormis::test::annotatedTransistorColumns());
    }
    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    ormis::test::ScratchDir dir_;
};

std::array<QLineEdit*, 6> boxes(RunningWindow& w)
{
    auto& ui = w.form.controls();
    return {ui.Text2.lineEdit(), ui.Text3.lineEdit(), ui.Text4.lineEdit(),
            ui.Text5.lineEdit(), ui.Text6.lineEdit(), ui.Text7.lineEdit()};
}

// A line as a screen reader reads it: its text, which names its quantity, and no name besides.
QString spoken(QLineEdit* box)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    if (!text || !iface->text(QAccessible::Name).isEmpty())
        return {};
    return text->text(0, text->characterCount());
}

// The tooltip the form shows for the point, as a resting pointer asks for it.
QString toolTipShownAt(RunningWindow& w, QPoint pixel)
{
    QWidget* surface = w.form.controls().form.widget();
    QHelpEvent help(QEvent::ToolTip, pixel, surface->mapToGlobal(pixel));
    QApplication::sendEvent(surface, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ParameterTips, ALineWithAValueAndOneWithoutTellWhereFromAndWhy)
{
    AnnotatedDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    ASSERT_EQ(w.heading(), q("Параметры транзистора КТ502А"));
    EXPECT_EQ(w.parameterLines()[0], q("Uke= 40 В")) << "the lines read as before";
    EXPECT_EQ(w.parameterLines()[3], q("Fгр= —"));

    const auto b = boxes(w);
    EXPECT_EQ(b[0]->toolTip(), q(kAbout)) << "Uke has a value";
    const QString gap = q("нет данных в источниках\n") + q(kAbout);
    EXPECT_EQ(b[3]->toolTip(), gap) << "Fgr is empty";
    // A screen reader hears the remark once, from the heading, and of a line what is true of it.
    const auto description = [](QLineEdit* box) {
        return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    };
    EXPECT_EQ(description(b[0]), QString()) << "not the tooltip in its place";
    EXPECT_EQ(description(b[3]), q("нет данных в источниках"));
    EXPECT_EQ(spoken(b[0]), q("Напряжение коллектор-эмиттер, 40 вольт"));
    EXPECT_EQ(spoken(b[3]), q("Граничная частота, нет данных"));
    EXPECT_EQ(w.form.controls().text1.toolTipText(), q(kAbout)) << "the heading";

    const auto& heading = w.form.controls().text1;
    const QPoint onHeading = RunningWindow::pixelAt({heading.left() + 200.0, heading.top() + heading.height() / 2.0});
    EXPECT_EQ(toolTipShownAt(w, onHeading), q(kAbout)) << "the form shows the painted heading's tooltip";
}

TEST(ParameterTips, ANameWithoutARecordLeavesNoTipOfThePreviousOne)
{
    AnnotatedDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    w.pressDot(6);
    w.clickSwatch(12);  // КТ502Б: no record
    ASSERT_EQ(w.parameterLines()[0], q("нет в базе данных"));
    EXPECT_EQ(w.form.controls().text1.toolTipText(), QString());
    for (QLineEdit* box : boxes(w)) {
        EXPECT_EQ(box->toolTip(), QString());
        EXPECT_EQ(box->accessibleDescription(), QString());
    }
    w.pressDot(6);
    w.clickSwatch(11);  // back to КТ502А
    EXPECT_EQ(boxes(w)[0]->toolTip(), q(kAbout));
}

// A lookup leaves the lines alone when it shows the record they show; a record whose lines read
// the same as the last one's still brings its own tips, and lines set otherwise are set again
// by the next lookup, though it shows the same record as the one before.
TEST(ParameterTips, EachRecordShownBringsItsTipsThoughItsLinesReadAsBefore)
{
    constexpr char kOther[] = "Другой справочный лист.";
    ormis::test::ScratchDir dir;
    const std::array<ormis::jet::Value, 6> values{40.0f, 350.0f, 150.0f, Null{}, 350.0f, std::string("80(-)240")};
    ormis::test::writeDb(dir / "trans.mdb",
                         {ormis::test::annotatedTransistor("КТ502А", values, std::string(kRemark), Null{}),
                          ormis::test::annotatedTransistor("КТ502Б", values, std::string(kOther), Null{})},
                         ormis::test::annotatedTransistorColumns());
    RunningWindow w(dir.path());
    ASSERT_TRUE(w.loaded);
    const auto b = boxes(w);
    const auto linesOfA = w.parameterLines();
    ASSERT_EQ(b[0]->toolTip(), q(kRemark));

    w.pressDot(6);
    w.clickSwatch(12);
    ASSERT_EQ(w.heading(), q("Параметры транзистора КТ502Б"));
    EXPECT_EQ(w.parameterLines(), linesOfA);
    EXPECT_EQ(b[0]->toolTip(), q(kOther));
    EXPECT_EQ(b[3]->toolTip(), q("нет данных в источниках\n") + q(kOther));
    EXPECT_EQ(w.form.controls().text1.toolTipText(), q(kOther));

    w.pressDot(6);
    w.clickSwatch(13);  // no record
    ASSERT_EQ(w.heading(), q("Параметры транзистора КТ502В"));
    ASSERT_EQ(w.parameterLines()[0], q("нет в базе данных"));
    EXPECT_EQ(b[0]->toolTip(), QString());
    w.form.setParameterLines({"1", "2", "3", "4", "5", "6"});
    w.pressDot(6);
    w.clickSwatch(14);  // no record either
    ASSERT_EQ(w.heading(), q("Параметры транзистора КТ502Г"));
    EXPECT_EQ(w.parameterLines()[0], q("нет в базе данных"));
    EXPECT_EQ(w.parameterLines()[5], w.parameterLines()[1]) << "no line is left as set otherwise";

    w.pressDot(6);
    w.clickSwatch(11);
    EXPECT_EQ(w.parameterLines(), linesOfA);
    EXPECT_EQ(b[0]->toolTip(), q(kRemark));
    EXPECT_EQ(spoken(b[0]), q("Напряжение коллектор-эмиттер, 40 вольт"));
    EXPECT_EQ(b[3]->accessibleDescription(), q("нет данных в источниках"));
}

// The seven columns of a trans.mdb from before remark and source: the same lines, no
// tooltip anywhere, and no error.
TEST(ParameterTips, AnOlderDatabaseShowsNoTooltipsAndRaisesNothing)
{
    ormis::test::ScratchDir dir;
    ormis::test::writeDb(dir / "trans.mdb", {ormis::test::transistor("КТ502А", 25, 350, 150, 5, 350, "40(-)120")});
    RunningWindow w(dir.path());
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(w.parameterLines()[0], q("Uke= 25 В"));
    w.pressDot(6);
    w.clickSwatch(12);
    w.pressDot(6);
    w.clickSwatch(11);
    EXPECT_EQ(w.parameterLines()[5], q("Стат.коэфф.перед.(мин(типовой)макс.)= 40(-)120"));
    EXPECT_EQ(spoken(boxes(w)[5]), q("Статический коэффициент передачи тока, минимум 40, максимум 120"));
    EXPECT_EQ(w.form.controls().text1.toolTipText(), QString());
    for (QLineEdit* box : boxes(w)) {
        EXPECT_EQ(box->toolTip(), QString());
        EXPECT_EQ(box->accessibleDescription(), QString());
    }
}

}  // namespace
