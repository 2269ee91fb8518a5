// Find by name as the user meets it: Ctrl+F or F3 on the window, a name typed into the
// finder, Enter or a click; checked against a second window driven by the clicks that
// compose the same name.
#include "running_window.h"
#include "typing.h"

#include "lookup/recorded_names.h"
#include "window/find_popup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <QAccessible>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::window::FindPopup;

namespace {

// "scheme", "dot:K" and "swatch:I", made with the mouse.
void clickThrough(RunningWindow& w, const std::vector<std::string>& steps)
{
    for (const std::string& step : steps) {
        if (step == "scheme")
            w.clickScheme();
        else if (step.rfind("dot:", 0) == 0)
            w.pressDot(std::stoi(step.substr(4)));
        else if (step.rfind("swatch:", 0) == 0)
            w.clickSwatch(std::stoi(step.substr(7)));
        else
            ADD_FAILURE() << "unknown step " << step;
    }
}

// The finder the key opens on w, or none.
FindPopup* openFinder(RunningWindow& w, Qt::Key key = Qt::Key_F, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    w.form.widget().activateWindow();
    if (!QTest::qWaitForWindowActive(&w.form.widget()))
        return nullptr;
    QTest::keyClick(w.window(), key, modifiers);
    // The finder lies inside the window, as a child of the form's surface.
    for (QWidget* child : w.form.widget().findChildren<QWidget*>())
        if (auto* popup = dynamic_cast<FindPopup*>(child); popup && popup->isVisible())
            return popup;
    return nullptr;
}

void typeAndEnter(FindPopup& popup, const char* text)
{
    ormis::test::typeText(&popup.field(), q(text));
    QTest::keyClick(&popup.field(), Qt::Key_Return);
}

// Everything the window shows of the marking and the lookup.
struct Shown {
    QString scheme, line, heading;
    std::array<QString, 6> lines;
    std::array<ormis::marking::Colour, 6> dots;  // 6..11; a hidden dot reads as what lies under it
    int openPalette;
    bool operator==(const Shown&) const = default;
};

Shown shown(RunningWindow& w)
{
    Shown s{w.schemeCaption(), w.markingLine(), w.heading(), w.parameterLines(), {}, w.openPalette()};
    for (int k = 6; k <= 11; ++k)
        s.dots[k - 6] = w.dotColour(k);
    return s;
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.scheme.toStdString() << " | " << s.line.toStdString() << " | " << s.heading.toStdString() << " |";
    for (const QString& line : s.lines)
        *os << ' ' << line.toStdString() << ';';
    *os << std::hex;
    for (const auto colour : s.dots)
        *os << ' ' << colour;
    *os << std::dec << " | open " << s.openPalette;
}

}  // namespace

TEST(FindByName, ANameTypedSetsWhatItsClicksSet)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;  // made in both windows first
        const char* typed;
        std::vector<std::string> clicks;  // what composes the name by hand
        const char* line;
    };
    const std::vector<Case> cases = {
        {"four-dot name from the start, in Latin",
         {},
         "kt3107b",
         {"scheme", "dot:8", "swatch:31", "dot:9", "swatch:33"},
         "КТ3107Б  октябрь 1985"},
        {"month and year keep their colours",
         {"scheme", "dot:10", "swatch:46", "dot:11", "swatch:54"},
         "KT351V",
         {"dot:8", "swatch:27", "dot:9", "swatch:34"},
         "КТ351В  май 1977"},
        {"bracketed letter, in Cyrillic", {}, "КТ3102Л(И)", {"dot:7", "swatch:8", "dot:6", "swatch:20"}, "КТ3102Л(И)"},
        {"back to two dots, Latin M(K)",
         {"scheme"},
         "kp364m(k)",
         {"scheme", "dot:7", "swatch:10", "dot:6", "swatch:21"},
         "КП364М(К)"},
        {"a name with a record", {}, "кт3102е", {"dot:7", "swatch:8", "dot:6", "swatch:16"}, "КТ3102Е"},
        {"a palette left open", {"dot:6"}, "KT502V", {"dot:7", "swatch:6", "dot:6", "swatch:13"}, "КТ502В"},
        {"the month palette left open",
         {"scheme", "dot:10"},
         "kt3107b",
         {"dot:8", "swatch:31", "dot:9", "swatch:33"},
         "КТ3107Б  октябрь 1985"},
        {"the name already shown", {}, "КТ502А", {"dot:7", "swatch:6", "dot:6", "swatch:11"}, "КТ502А"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWindow byClicks;
        ASSERT_TRUE(byClicks.loaded);
        clickThrough(byClicks, c.before);
        clickThrough(byClicks, c.clicks);

        RunningWindow found;
        ASSERT_TRUE(found.loaded);
        clickThrough(found, c.before);
        FindPopup* popup = openFinder(found);
        ASSERT_NE(popup, nullptr);
        typeAndEnter(*popup, c.typed);
        EXPECT_FALSE(popup->isVisible());

        EXPECT_EQ(found.markingLine(), q(c.line));
        EXPECT_EQ(shown(found), shown(byClicks));
    }
}

TEST(FindByName, AClickOnANameInTheListTakesIt)
{
    RunningWindow byClicks;
    ASSERT_TRUE(byClicks.loaded);
    clickThrough(byClicks, {"scheme", "dot:8", "swatch:31", "dot:9", "swatch:41"});

    RunningWindow found;
    ASSERT_TRUE(found.loaded);
    FindPopup* popup = openFinder(found, Qt::Key_F3, Qt::NoModifier);
    ASSERT_NE(popup, nullptr);
    ormis::test::typeText(&popup->field(), q("kt3107"));
    QListWidget& list = popup->list();
    const auto items = list.findItems(q("КТ3107Л"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list.scrollToItem(items[0]);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items[0]).center());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(shown(found), shown(byClicks));
}

// Down goes into the list and Enter takes the row under the cursor; typing goes back to the field.
TEST(FindByName, KeysThroughTheList)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    FindPopup* popup = openFinder(w);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->field().hasFocus());
    ormis::test::typeText(&popup->field(), q("kt313"));
    QTest::keyClick(&popup->field(), Qt::Key_Down);
    EXPECT_TRUE(popup->list().hasFocus());
    QTest::keyClick(&popup->list(), Qt::Key_Down);
    EXPECT_EQ(popup->list().currentItem()->text(), q("КТ313Б"));
    QTest::keyClick(&popup->list(), Qt::Key_Up);
    QTest::keyClick(&popup->list(), Qt::Key_Up);
    EXPECT_TRUE(popup->field().hasFocus()) << "Up from the first row";
    QTest::keyClick(&popup->field(), Qt::Key_Down);
    ormis::test::typeText(&popup->list(), q("g"));
    EXPECT_TRUE(popup->field().hasFocus());
    EXPECT_EQ(popup->field().text(), q("kt313g"));
    QTest::keyClick(&popup->field(), Qt::Key_Down);
    QTest::keyClick(&popup->list(), Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(w.markingLine(), q("КТ313Г"));
}

TEST(FindByName, WhatChangesNothing)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* note;  // nullptr: the popup closes
        Qt::Key last;
    };
    const Case cases[] = {
        {"a name no marking composes", "kt3107m", ormis::window::kNoSuchNameMessage, Qt::Key_Return},
        {"a type no palette holds", "КТ315А", ormis::window::kNoSuchNameMessage, Qt::Key_Return},
        {"the start of several names", "kt31", ormis::window::kSeveralNamesMessage, Qt::Key_Return},
        {"Esc on a name", "kt3107b", nullptr, Qt::Key_Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWindow w;
        ASSERT_TRUE(w.loaded);
        w.clickScheme();
        w.pressDot(9);
        const Shown before = shown(w);
        QWidget* focusBefore = QApplication::focusWidget();
        FindPopup* popup = openFinder(w);
        ASSERT_NE(popup, nullptr);
        ormis::test::typeText(&popup->field(), q(c.typed));
        QTest::keyClick(&popup->field(), c.last);
        EXPECT_EQ(popup->isVisible(), c.note != nullptr);
        if (c.note) {
            EXPECT_EQ(popup->note().text(), q(c.note));
            EXPECT_EQ(popup->field().accessibleDescription(), q(c.note)) << "where-am-I on the field reads it";
            QAccessibleInterface* note = QAccessible::queryAccessibleInterface(&popup->note());
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->role(), QAccessible::Notification) << "announced wherever the focus is";
            EXPECT_EQ(note->text(QAccessible::Name), q(c.note));
            // The finder lies over the dots; closed, it leaves them as they were.
            QTest::keyClick(&popup->field(), Qt::Key_Escape);
            EXPECT_FALSE(popup->isVisible());
        }
        EXPECT_EQ(QApplication::focusWidget(), focusBefore) << "the focus back where it was";
        EXPECT_EQ(shown(w), before);
    }
}

// After a find the keyboard goes on from the type dot, which a screen reader then reads with
// the name found, also where the scheme changed and hid the dot that had the focus.
TEST(FindByName, AFoundNameLeavesTheFocusOnTheTypeDot)
{
    const struct {
        const char* typed;
        int typeDot;
    } cases[] = {{"kt3102b", 7}, {"kt3107b", 8}, {"kt502a", 7}};
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FindPopup* popup = openFinder(w);
        ASSERT_NE(popup, nullptr);
        typeAndEnter(*popup, c.typed);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w.dotStop(c.typeDot));
        QAccessibleInterface* dot = QAccessible::queryAccessibleInterface(w.dotStop(c.typeDot));
        ASSERT_NE(dot, nullptr);
        EXPECT_TRUE(dot->text(QAccessible::Description).startsWith(w.markingLine().section(' ', 0, 0)));
    }
}

// A palette-free way out: a press outside the finder closes it and does nothing else.
TEST(FindByName, APressOutsideClosesTheFinderAndGoesNoFurther)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    FindPopup* popup = openFinder(w);
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(&w.form.widget(), Qt::LeftButton, Qt::NoModifier, RunningWindow::pixelAt(w.dotCentre(6)));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(w.openPalette(), -1) << "the press opened no palette";
}

// The build's trans.mdb: its names come first, marked for the eye and for a screen reader.
TEST(FindByName, NamesWithARecordFirstAndMarked)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    auto recorded = ormis::lookup::recordedNames(*w.form.db);
    ASSERT_TRUE(recorded.ok());
    ASSERT_FALSE(recorded->empty());

    FindPopup* popup = openFinder(w);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->field().accessibleName().isEmpty());
    EXPECT_FALSE(popup->list().accessibleName().isEmpty());
    const QListWidget& list = popup->list();
    ASSERT_EQ(list.count(), 221);
    const QString mark = QString::fromUtf8(", ") + q(ormis::window::kHasRecordMark);
    for (int row = 0; row < list.count(); ++row) {
        const QString name = list.item(row)->text();
        const bool first = row < int(recorded->size());
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(recorded->count(name.toStdString()) > 0, first);
        EXPECT_EQ(list.item(row)->data(Qt::AccessibleTextRole).toString(), first ? name + mark : name);
    }
    EXPECT_TRUE(w.form.marking.trname == "КТ502А") << "opening changes nothing";
}

namespace {

// КТ502А first, then enough records for several data pages, the last of them damaged: the
// search for КТ502А stops before it, the walk for the finder's marks does not.
std::filesystem::path databaseDamagedAtTheEnd(const ormis::test::ScratchDir& dir)
{
    ormis::test::Rows rows{ormis::test::transistor(std::string("КТ502А"), 25, 150, 100, 5, 350, std::string("b"))};
    for (int i = 0; i < 300; ++i)
        rows.push_back(ormis::test::transistor("КТ9" + std::to_string(i), 1, 1, 1, 1, 1, std::string("filler")));
    const auto file = ormis::test::writeDb(dir / "trans.mdb", rows);
    std::string image;
    {
        std::ifstream in(file, std::ios::binary);
        image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    constexpr std::size_t kPage = 2048;
    std::size_t lastData = 0;
    for (std::size_t page = 1; page * kPage < image.size(); ++page)
        if (image[page * kPage] == 0x01 && image[page * kPage + 1] == 0x01)
            lastData = page;
    image[lastData * kPage + 8] = char(0xFF);  // more rows than the page holds
    image[lastData * kPage + 9] = char(0x07);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << image;
    return file;
}

}  // namespace

TEST(FindByName, AnEngineErrorReadingTheMarksLeavesTheListUnmarked)
{
    ormis::test::ScratchDir dir;
    const auto file = databaseDamagedAtTheEnd(dir);
    ASSERT_EQ(ormis::lookup::recordedNames(ormis::test::openDatabase(file)).error().code(), 3049)
        << "the walk meets the damage";
    RunningWindow w(dir.path());
    ASSERT_TRUE(w.loaded);
    FindPopup* popup = openFinder(w);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->list().count(), 221);
    for (int row = 0; row < popup->list().count(); ++row)
        EXPECT_EQ(popup->list().item(row)->data(Qt::AccessibleTextRole).toString(), popup->list().item(row)->text());

    typeAndEnter(*popup, "kt502a");
    EXPECT_EQ(w.markingLine(), q("КТ502А"));
    EXPECT_EQ(w.parameterLines()[0], q("Uke= 25 В")) << "the window goes on working";
}

// The marking line tells of the keys.
TEST(FindByName, MarkingLineTooltipNamesTheKeys)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    EXPECT_TRUE(w.form.controls().transistor.toolTipText().contains(q("Ctrl+F")));
}

// Tab goes into the list at its first row, as Down does, for a reader to start there; a closed
// finder leaves no row behind in a reader's tree.
TEST(FindByName, TabEntersTheListAtItsFirstRowAndAClosedFinderKeepsNone)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    FindPopup* popup = openFinder(w);
    ASSERT_NE(popup, nullptr);
    ormis::test::typeText(&popup->field(), q("kt313"));
    QTest::keyClick(&popup->field(), Qt::Key_Tab);
    EXPECT_TRUE(popup->list().hasFocus());
    EXPECT_EQ(popup->list().currentRow(), 0);
    EXPECT_EQ(popup->list().currentItem()->text(), q("КТ313А"));
    QTest::keyClick(&popup->list(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->list().count(), 0);
    // Opened again, it offers every name anew.
    popup = openFinder(w);
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(popup->list().count(), 0);
}
