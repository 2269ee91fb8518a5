#include "toolkit/accessibility/text_box_accessible_p.h"

#include "toolkit/text_box_widget_p.h"

namespace ormis::toolkit {

TextBoxAccessible::TextBoxAccessible(TextBoxWidget* box) : QAccessibleWidget(box, QAccessible::EditableText), box_(box)
{}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value: return plainText();
    // Only what was set for a reader: Qt would fall back on the tooltip, which is for the eye.
    case QAccessible::Description: return box_->accessibleDescription();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !box_->isReadOnly();
    s.readOnly = box_->isReadOnly();
    return s;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::plainText() const { return box_->spokenText(); }

}  // namespace ormis::toolkit
