#include "toolkit/accessibility/form_accessible_p.h"

#include "toolkit/accessibility/focus_ring_p.h"
#include "toolkit/accessibility/label_accessible_p.h"
#include "toolkit/form.h"
#include "toolkit/form_widget_p.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_widget_p.h"

#include <algorithm>

namespace ormis::toolkit {
namespace {

// The top-left corner of a child on the form, in logical pixels.
QPoint placeOf(QAccessibleInterface* child)
{
    if (auto* widget = qobject_cast<QWidget*>(child->object()))
        return widget->geometry().topLeft();
    if (auto* label = dynamic_cast<LabelAccessible*>(child))
        return label->label().pixelRect(1.0).toAlignedRect().topLeft();
    return {};
}

}  // namespace

FormAccessible::FormAccessible(FormWidget* widget) : QAccessibleWidget(widget, QAccessible::Window), form_(widget) {}

std::vector<QAccessibleInterface*> FormAccessible::children() const
{
    std::vector<QAccessibleInterface*> list;
    for (QObject* object : form_->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // The focus ring only marks another control; it is nothing to read.
        if (!child || child->isWindow() || dynamic_cast<FocusRing*>(child))
            continue;
        // A box grouped in a pane is the pane's child.
        if (auto* box = dynamic_cast<PictureBoxWidget*>(child); box && box->owner().accessibleGroup())
            continue;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
            list.push_back(iface);
    }
    for (GraphicControl* control : form_->form().graphics())
        if (const auto* label = dynamic_cast<const Label*>(control))
            list.push_back(form_->form().accessibleLabel(*label));
    // By where each control is placed, shown or not, so the order stays the same while
    // palettes open and close and the schemes change.
    std::stable_sort(list.begin(), list.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
        const QPoint pa = placeOf(a);
        const QPoint pb = placeOf(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return list;
}

int FormAccessible::childCount() const { return int(children().size()); }

QAccessibleInterface* FormAccessible::child(int index) const
{
    const auto list = children();
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto list = children();
    const auto it = std::find(list.begin(), list.end(), child);
    return it == list.end() ? -1 : int(it - list.begin());
}

// Widgets lie above everything painted, so they answer first.
QAccessibleInterface* FormAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* painted = nullptr;
    for (QAccessibleInterface* child : children()) {
        if (child->state().invisible || !child->rect().contains(x, y))
            continue;
        if (child->object())
            return child;
        painted = child;
    }
    return painted;
}

}  // namespace ormis::toolkit
