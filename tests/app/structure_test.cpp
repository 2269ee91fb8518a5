// The structure of the transistor shown (n-p-n or p-n-p), in a line of its own under the six
// lines, and heard on the focused dot after its name; "структура неизвестна" where the record
// holds none, there is no record, or the file has no such column. The heading and the marking
// line keep their texts.
#include "running_window.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <functional>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;

namespace {

QString dotDescription(RunningWindow& w, int k)
{
    return QAccessible::queryAccessibleInterface(w.dotStop(k))->text(QAccessible::Description);
}

}  // namespace

TEST(Structure, ShownUnderTheLinesAndHeardOnTheDot)
{
    struct Case {
        const char* name;
        std::function<void(RunningWindow&)> choose;
        const char* markingLine;
        const char* structure;
        const char* heard;  // the type dot's description
    };
    const Case cases[] = {
        {"start-up, КТ502А", [](RunningWindow&) {}, "КТ502А", "структура p-n-p", "КТ502А, есть в базе, структура p-n-p"},
        {"КТ3102А by the type dot",
         [](RunningWindow& w) {
             w.pressDot(7);
             w.clickSwatch(8);
         },
         "КТ3102А", "структура n-p-n", "КТ3102А, есть в базе, структура n-p-n"},
        {"КТ336А, which has no record",
         [](RunningWindow& w) {
             w.pressDot(7);
             w.clickSwatch(3);
         },
         "КТ336А", "структура неизвестна", "КТ336А, нет в базе данных, структура неизвестна"},
        {"КТ209Б, a record without one",
         [](RunningWindow& w) {
             w.pressDot(7);
             w.clickSwatch(1);
             w.pressDot(6);
             w.clickSwatch(12);
         },
         "КТ209Б", "структура неизвестна", "КТ209Б, есть в базе, структура неизвестна"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWindow w;
        ASSERT_TRUE(w.loaded);
        c.choose(w);
        ASSERT_EQ(w.markingLine(), q(c.markingLine));
        EXPECT_EQ(w.heading(), q("Параметры транзистора ") + q(c.markingLine));
        EXPECT_EQ(w.form.controls().structure.caption(), q(c.structure));
        EXPECT_TRUE(w.form.controls().structure.visible());
        EXPECT_EQ(dotDescription(w, 7), q(c.heard));
    }
}

// A trans.mdb from before the notes were added says nothing of the structure.
TEST(Structure, UnknownInAFileWithoutTheColumn)
{
    ormis::test::ScratchDir dir;
    ormis::test::writeDb(dir / "trans.mdb", {ormis::test::transistor(std::string("КТ502А"), 40, 350, 150, 5, 350,
                                                                     std::string("80(-)240"))});
    RunningWindow w(dir.path());
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(w.parameterLines()[0], q("Uke= 40 В"));
    EXPECT_EQ(w.form.controls().structure.caption(), q("структура неизвестна"));
}
