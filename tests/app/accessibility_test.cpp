// What a screen reader finds in the window, read through Qt's accessibility interfaces as
// the platform bridge reads them: every painted label and every dot, with role, name, text
// and the place it is drawn; presses through the accessible actions; news of each change.
#include "running_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <set>
#include <utility>
#include <vector>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;

namespace {

std::vector<QAccessibleInterface*> childrenOf(QAccessibleInterface* parent)
{
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->child(i));
    return children;
}

QAccessibleInterface* find(QAccessibleInterface* parent, QAccessible::Role role, const QString& name)
{
    for (QAccessibleInterface* child : childrenOf(parent))
        if (child && child->role() == role && child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

QRect onScreen(QWidget* surface, const QRectF& local)
{
    const QRect r = local.toAlignedRect();
    return QRect(surface->mapToGlobal(r.topLeft()), r.size());
}

void press(QAccessibleInterface* iface)
{
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Every accessibility event, as (type, name of the object it is about).
std::vector<std::pair<QAccessible::Event, QString>> events;
void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    events.emplace_back(event->type(), iface ? iface->text(QAccessible::Name) : QString());
}

// As a screen reader's arrival switches accessibility on; events reach the handler only then.
void setAccessibilityActive(bool active)
{
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

struct Accessible : ::testing::Test {
    Accessible()
    {
        setAccessibilityActive(true);
        QAccessible::installUpdateHandler(record);
    }
    ~Accessible() override
    {
        QAccessible::installUpdateHandler(nullptr);
        setAccessibilityActive(false);
    }

    QAccessibleInterface* window() { return QAccessible::queryAccessibleInterface(&w.form.widget()); }
    QAccessibleInterface* dot(int k) { return QAccessible::queryAccessibleInterface(w.dotStop(k)); }

    RunningWindow w;
};

}  // namespace

TEST_F(Accessible, EveryPaintedLabelIsStaticTextWhereItIsDrawn)
{
    ASSERT_TRUE(w.loaded);
    QAccessibleInterface* form = window();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->role(), QAccessible::Window);
    EXPECT_EQ(form->text(QAccessible::Name), q("Ormis (TO-92)  версия 2.0"));

    const auto& ui = w.form.controls();
    const std::vector<const ormis::toolkit::Label*> labels{&ui.text1,  &ui.transistor, &ui.oprnold, &ui.vyv(0),
                                                           &ui.vyv(1), &ui.vyv(2),     &ui.structure};
    for (const ormis::toolkit::Label* label : labels) {
        SCOPED_TRACE(label->caption().toStdString());
        QAccessibleInterface* found = find(form, QAccessible::StaticText, label->caption());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->rect(), onScreen(&w.form.widget(), label->pixelRect(1.0)));
        EXPECT_FALSE(found->state().invisible);
        EXPECT_EQ(found->parent(), form);
        EXPECT_EQ(form->child(form->indexOfChild(found)), found);
        QAccessibleTextInterface* text = found->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), label->caption());
    }
    // A label's tooltip is its description, whole where the screen breaks it into short lines.
    QAccessibleInterface* heading = find(form, QAccessible::StaticText, q("Параметры транзистора КТ502А"));
    ASSERT_NE(heading, nullptr);
    EXPECT_FALSE(ui.text1.toolTipText().isEmpty()) << "the bundled record has a remark";
    EXPECT_EQ(heading->text(QAccessible::Description), ui.text1.toolTipText());
    EXPECT_NE(find(form, QAccessible::StaticText, q("Quendal")), nullptr);
    EXPECT_NE(find(form, QAccessible::Button, q("2-точки")), nullptr);

    // Reading order: the heading before the six lines, the lines before the structure and the
    // marking line.
    const int headingAt = form->indexOfChild(find(form, QAccessible::StaticText, ui.text1.caption()));
    const int firstLine = form->indexOfChild(QAccessible::queryAccessibleInterface(ui.Text2.widget()));
    const int lastLine = form->indexOfChild(QAccessible::queryAccessibleInterface(ui.Text7.widget()));
    const int structure = form->indexOfChild(find(form, QAccessible::StaticText, q("структура p-n-p")));
    const int markingLine = form->indexOfChild(find(form, QAccessible::StaticText, ui.transistor.caption()));
    EXPECT_LT(headingAt, firstLine);
    EXPECT_LT(lastLine, structure);
    EXPECT_LT(structure, markingLine);
}

TEST_F(Accessible, DotsAreButtonsNamedByWhatTheyDecideAtTheirDrawnPlace)
{
    ASSERT_TRUE(w.loaded);
    const struct {
        int k;
        const char* name;
        bool shown;
    } dots[] = {{7, "Тип, жёлтый, КТ502", true},      {6, "Группа, бордовый, А", true},
                {8, "Тип, жёлтый, КТ351", false},     {9, "Группа, розовый, А", false},
                {10, "Месяц, белый, октябрь", false}, {11, "Год, зелёный, 1985", false}};
    for (const auto& d : dots) {
        SCOPED_TRACE(d.k);
        QAccessibleInterface* iface = dot(d.k);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), q(d.name));
        EXPECT_EQ(iface->text(QAccessible::Description), q("КТ502А, есть в базе, структура p-n-p")) << "what the dots compose";
        EXPECT_TRUE(iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty())
            << "as Qt's own buttons: a reader would say the key names";
        EXPECT_EQ(iface->state().invisible, !d.shown);
        EXPECT_EQ(iface->parent(), window());
        EXPECT_EQ(iface->rect(), onScreen(&w.form.widget(), w.form.controls().shape(d.k).drawnRect(1.0)));
    }
    EXPECT_TRUE(dot(7)->state().focused) << "the window opens on the type dot";
}

TEST_F(Accessible, PressActionsChooseAsClicksDoAndEveryChangeIsAnnounced)
{
    ASSERT_TRUE(w.loaded);
    QAccessibleInterface* form = window();
    (void)childrenOf(form);  // a reader has looked at the window
    events.clear();

    press(dot(7));
    EXPECT_TRUE(w.onlyPaletteShown(0));
    QAccessibleInterface* brown = QAccessible::queryAccessibleInterface(w.swatchWidget(3));
    EXPECT_EQ(brown->role(), QAccessible::Button);
    EXPECT_EQ(brown->text(QAccessible::Name), q("коричневый"));
    EXPECT_EQ(brown->text(QAccessible::Description), q("КТ336, 4 из 11")) << "its meaning and its place";
    EXPECT_TRUE(brown->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    EXPECT_FALSE(brown->state().invisible);
    // The swatches lie in their palette's pane, which says which palette it is.
    QAccessibleInterface* pane = brown->parent();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(QAccessible::Name), q("Палитра типа"));
    EXPECT_EQ(pane->parent(), form);
    EXPECT_EQ(pane->child(pane->indexOfChild(brown)), brown);
    EXPECT_EQ(pane->childCount(), 11);
    EXPECT_EQ(find(form, QAccessible::Button, q("коричневый")), nullptr) << "not also the window's own child";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.swatchWidget(11))->state().invisible);

    press(brown);
    EXPECT_EQ(w.markingLine(), q("КТ336А"));
    EXPECT_EQ(w.heading(), q("Параметры транзистора КТ336А"));
    EXPECT_EQ(w.openPalette(), -1);
    EXPECT_EQ(dot(7)->text(QAccessible::Name), q("Тип, коричневый, КТ336"));
    EXPECT_EQ(dot(7)->text(QAccessible::Description), q("КТ336А, нет в базе данных, структура неизвестна"));

    std::set<QString> renamed;
    for (const auto& [type, name] : events)
        if (type == QAccessible::NameChanged)
            renamed.insert(name);
    EXPECT_TRUE(renamed.count(q("КТ336А"))) << "the marking line";
    EXPECT_TRUE(renamed.count(q("Параметры транзистора КТ336А"))) << "the heading";
    EXPECT_TRUE(renamed.count(q("Тип, коричневый, КТ336"))) << "the dot";

    // The scheme switch shows the four dots and hides the two, and says so.
    events.clear();
    press(QAccessible::queryAccessibleInterface(w.form.controls().sw.widget()));
    // A button pressed this way shows itself down for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.schemeCaption() == q("4-точки"); }, 2000));
    EXPECT_FALSE(dot(8)->state().invisible);
    EXPECT_TRUE(dot(7)->state().invisible);
    std::set<std::pair<QAccessible::Event, QString>> seen(events.begin(), events.end());
    EXPECT_TRUE(seen.count({QAccessible::ObjectShow, q("Тип, жёлтый, КТ351")}));
    EXPECT_TRUE(seen.count({QAccessible::ObjectHide, q("Тип, коричневый, КТ336")}));
    EXPECT_TRUE(seen.count({QAccessible::NameChanged, q("КТ351А  октябрь   1985")}));
}

TEST_F(Accessible, ThePointFindsTheDotOrLabelDrawnThere)
{
    ASSERT_TRUE(w.loaded);
    QAccessibleInterface* form = window();
    const QPoint dotCentre = w.form.widget().mapToGlobal(RunningWindow::pixelAt(w.dotCentre(7)));
    EXPECT_EQ(form->childAt(dotCentre.x(), dotCentre.y()), dot(7));
    const QRect heading = onScreen(&w.form.widget(), w.form.controls().text1.pixelRect(1.0));
    QAccessibleInterface* there = form->childAt(heading.center().x(), heading.center().y());
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->text(QAccessible::Name), w.heading());
}
