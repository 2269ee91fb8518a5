#include "toolkit/accessibility/text_box_accessible_p.h"

#include "toolkit/text_box_widget_p.h"

namespace ormis::toolkit {

TextBoxAccessible::TextBoxAccessible(TextBoxWidget* box) : QAccessibleWidget(box, QAccessible::EditableText), box_(box) {}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value: return box_->spokenText();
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

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString spoken = box_->spokenText();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(spoken.size()));
    endOffset = endOffset < 0 ? static_cast<int>(spoken.size()) : std::clamp(endOffset, startOffset, static_cast<int>(spoken.size()));
    return spoken.mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const { return static_cast<int>(box_->spokenText().size()); }

// The spoken text has no drawn characters of its own; each stands for the whole line.
QRect TextBoxAccessible::characterRect(int) const { return rect(); }

int TextBoxAccessible::offsetAtPoint(const QPoint&) const { return 0; }

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

}  // namespace ormis::toolkit
