#include "toolkit/accessibility/control_accessible_p.h"

#include "toolkit/accessibility/shape_focus_stop_p.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_widget_p.h"
#include "toolkit/screen_rect_p.h"
#include "toolkit/shape.h"

namespace ormis::toolkit {

ShapeAccessible::ShapeAccessible(ShapeFocusStop* stop) : QAccessibleWidget(stop, QAccessible::Button), stop_(stop) {}

QString ShapeAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return stop_->shape().accessibleName();
    case QAccessible::Description: return stop_->shape().accessibleDescription();
    default: return QAccessibleWidget::text(t);
    }
}

// The drawn shape, not the whole pixels of the stop over it.
QRect ShapeAccessible::rect() const { return onScreen(*stop_->parentWidget(), stop_->shape().drawnRect(1.0)); }

QStringList ShapeAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ShapeAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        stop_->shape().press();
    else
        QAccessibleWidget::doAction(actionName);
}

PictureBoxAccessible::PictureBoxAccessible(PictureBoxWidget* box) : QAccessibleWidget(box), box_(box) {}

QAccessible::Role PictureBoxAccessible::role() const
{
    return box_->owner().clickable() ? QAccessible::Button : QAccessible::Pane;
}

QAccessibleInterface* PictureBoxAccessible::parent() const
{
    if (PictureBox* pane = box_->owner().accessibleGroup())
        return QAccessible::queryAccessibleInterface(pane->widget());
    return QAccessibleWidget::parent();
}

int PictureBoxAccessible::childCount() const { return static_cast<int>(box_->owner().accessibleMembers().size()); }

QAccessibleInterface* PictureBoxAccessible::child(int index) const
{
    const auto& members = box_->owner().accessibleMembers();
    if (index < 0 || index >= static_cast<int>(members.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(members[static_cast<std::size_t>(index)]->widget());
}

int PictureBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto& members = box_->owner().accessibleMembers();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (child && child->object() == members[i]->widget())
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* PictureBoxAccessible::childAt(int x, int y) const
{
    for (PictureBox* member : box_->owner().accessibleMembers()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(member->widget());
        if (iface && !iface->state().invisible && iface->rect().contains(x, y))
            return iface;
    }
    return nullptr;
}

QStringList PictureBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (box_->owner().clickable())
        names.prepend(pressAction());
    return names;
}

void PictureBoxAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && box_->owner().clickable())
        box_->owner().click();
    else
        QAccessibleWidget::doAction(actionName);
}

}  // namespace ormis::toolkit
