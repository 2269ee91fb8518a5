// The window's side of the lookup: the no-data state from start-up on, and a
// column the table lacks, first read at a click, ending the program with status 1.
#include "app/form1.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "session/record_words.h"
#include "lookup_fixture.h"

namespace {

ormis::session::Lines linesShown(ormis::app::Form1& form)
{
    auto& ui = form.controls();
    return {ui.Text2.text().toStdString(), ui.Text3.text().toStdString(), ui.Text4.text().toStdString(),
            ui.Text5.text().toStdString(), ui.Text6.text().toStdString(), ui.Text7.text().toStdString()};
}

}  // namespace

// КТ502А, searched at start-up, is missing: the lines say so rather than keep
// their design texts. The scheme switch finds КТ351А, whose fill reads "Uke",
// which the table lacks.
TEST(LookupInTheWindow, MissingColumnAtAClickEndsWithStatusOne)
{
    ormis::test::ScratchDir dir;
    auto columns = ormis::test::transistorColumns();
    columns[1].name = "U";
    ormis::test::writeDb(dir / "trans.mdb",
                         {ormis::test::transistor(std::string("КТ351А"), 15, 400, 100, 200, 300, std::string("b"))},
                         columns);
    ormis::test::WorkingDir cwd(dir.path());

    ormis::app::Form1 form;
    ASSERT_TRUE(form.Form_Load()) << "no column is read while no name matches";
    EXPECT_EQ(linesShown(form), ormis::session::noDataLines());

    QTimer::singleShot(0, [&form] { form.sw_Click(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });  // a hang fails the test instead of stalling it
    EXPECT_EQ(QCoreApplication::exec(), ormis::app::Form1::kDatabaseErrorStatus);
    EXPECT_EQ(linesShown(form), ormis::session::noDataLines()) << "no half-filled lines";
}
