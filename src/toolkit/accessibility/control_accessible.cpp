#include "toolkit/accessibility/control_accessible_p.h"

#include "toolkit/accessibility/shape_focus_stop_p.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_widget_p.h"
#include "toolkit/screen_rect_p.h"
#include "toolkit/shape.h"

namespace ormis::toolkit {
namespace {

const QStringList kPressKeys{QStringLiteral("Space"), QStringLiteral("Return")};

}  // namespace

ShapeAccessible::ShapeAccessible(ShapeFocusStop* stop) : QAccessibleWidget(stop, QAccessible::Button), stop_(stop) {}

QString ShapeAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return stop_->shape().accessibleName();
    case QAccessible::Description: return stop_->shape().toolTipText();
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

QStringList ShapeAccessible::keyBindingsForAction(const QString& actionName) const
{
    return actionName == pressAction() ? kPressKeys : QAccessibleWidget::keyBindingsForAction(actionName);
}

PictureBoxAccessible::PictureBoxAccessible(PictureBoxWidget* box) : QAccessibleWidget(box), box_(box) {}

QAccessible::Role PictureBoxAccessible::role() const
{
    return box_->owner().clickable() ? QAccessible::Button : QAccessible::Pane;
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

QStringList PictureBoxAccessible::keyBindingsForAction(const QString& actionName) const
{
    return actionName == pressAction() && box_->owner().clickable()
        ? kPressKeys
        : QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace ormis::toolkit
