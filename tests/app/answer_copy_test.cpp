// The answer taken away: Ctrl+C wherever the focus is (but in the finder's field, or a line
// with a selection of its own) puts the whole answer on the clipboard as plain text, and the
// context menu offers the same.
#include "running_window.h"

#include "app/answer_copy.h"
#include "typing.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::jet::Null;

namespace {

// КТ502А with its values, notes and structure; КТ3102А with a structure and no notes.
class NotedDatabase {
public:
    NotedDatabase()
    {
        auto columns = ormis::test::annotatedTransistorColumns();
        columns.push_back({"structure", ormis::jet::ColumnType::Text, 20});
        auto kt502a = ormis::test::annotatedTransistor(
            "КТ502А", {40.0f, 350.0f, 150.0f, Null{}, 350.0f, std::string("80(-)240")},
            std::string("Справочный лист radiolibrary.ru."),
            std::string("https://radiolibrary.ru/reference/transistor/kt502a.html"));
        kt502a.push_back(std::string("p-n-p"));
        ormis::test::writeDb(dir_ / "trans.mdb", {kt502a}, columns);
    }
    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    ormis::test::ScratchDir dir_;
};

const char kStartAnswer[] = "КТ502А\n"
                            "структура p-n-p\n"
                            "Параметры транзистора КТ502А\n"
                            "Uke= 40 В\n"
                            "Ik_имп= 350 мА\n"
                            "Ik= 150 мА\n"
                            "Fгр= —\n"
                            "Pрасс= 350 мВт\n"
                            "Стат.коэфф.перед.(мин(типовой)макс.)= 80(-)240\n"
                            "Справочный лист radiolibrary.ru.\n"
                            "Источник: radiolibrary.ru\n";

QString clipboard() { return QGuiApplication::clipboard()->text(); }

}  // namespace

TEST(AnswerCopy, CtrlCCopiesTheWholeAnswerWhereverTheFocusIs)
{
    struct Case {
        const char* name;
        std::function<void(RunningWindow&)> before;
        const char* copied;
    };
    const Case cases[] = {
        {"on the type dot at start-up", [](RunningWindow&) {}, kStartAnswer},
        {"on the scheme button", [](RunningWindow& w) { w.form.controls().sw.widget()->setFocus(); }, kStartAnswer},
        {"on a line with nothing selected",
         [](RunningWindow& w) { w.form.controls().Text4.widget()->setFocus(); }, kStartAnswer},
        {"with a palette open",
         [](RunningWindow& w) {
             w.key(Qt::Key_Space);
             w.key(Qt::Key_Down);
         },
         kStartAnswer},
        {"four dots: the date, and a name without a record",
         [](RunningWindow& w) { w.clickScheme(); },
         "КТ351А  октябрь   1985\n"
         "структура неизвестна\n"
         "Параметры транзистора КТ351А\n"
         "нет в базе данных\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotedDatabase db;
        RunningWindow w(db.dir());
        ASSERT_TRUE(w.loaded);
        QGuiApplication::clipboard()->setText(q("before"));
        c.before(w);
        w.key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard(), q(c.copied));
    }
}

TEST(AnswerCopy, ASelectionOrTheFindersFieldCopiesItsOwnText)
{
    NotedDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    QLineEdit* line = w.form.controls().Text2.lineEdit();
    line->setFocus();
    line->setSelection(0, 4);
    w.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), q("Uke="));

    w.key(Qt::Key_F, Qt::ControlModifier);
    auto* field = qobject_cast<QLineEdit*>(w.focused());
    ASSERT_NE(field, nullptr);
    ormis::test::typeText(field, q("kt3102"));
    field->selectAll();
    w.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), q("kt3102"));
}

// The menu of the window and of a line: the copy (with its key), the help and the About.
TEST(AnswerCopy, TheContextMenuCopiesTheAnswer)
{
    NotedDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    const struct {
        const char* name;
        QWidget* over;
        QContextMenuEvent::Reason reason;
    } places[] = {
        {"the menu key on the type dot", w.dotStop(7), QContextMenuEvent::Keyboard},
        {"a right press on the heading", &w.form.widget(), QContextMenuEvent::Mouse},
        {"a right press on a line", w.form.controls().Text3.widget(), QContextMenuEvent::Mouse},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        QGuiApplication::clipboard()->setText(q("before"));
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* copy = nullptr;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == q("Копировать ответ"))
                    copy = action;
            }
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
            menu->setActiveAction(copy);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // On the heading, or 5 pixels into the widget.
        const QPoint at = place.over == &w.form.widget()
                              ? RunningWindow::pixelAt({w.form.controls().text1.left() + 300, 1100})
                              : QPoint(5, 5);
        QContextMenuEvent event(place.reason, at, place.over->mapToGlobal(at));
        QApplication::sendEvent(place.over, &event);
        EXPECT_EQ(clipboard(), q(kStartAnswer));
        EXPECT_TRUE(offered.contains(q("Справка")) && offered.contains(q("О программе"))) << offered.join(u'|').toStdString();
    }
    // A right press on a dot or the window's ground is a press as ever, with no menu.
    w.pressDot(7, Qt::RightButton);
    EXPECT_TRUE(w.onlyPaletteShown(0));
    w.click({6500, 600}, Qt::RightButton);
    EXPECT_EQ(w.openPalette(), -1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
