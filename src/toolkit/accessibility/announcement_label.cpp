#include "toolkit/accessibility/announcement_label.h"

namespace ormis::toolkit {

void AnnouncementLabel::say(const QString& text, bool announce)
{
    setText(text);
    if (!announce)
        return;
    // Hidden and shown in one go: the layout is redone later, so nothing moves on the screen.
    setVisible(false);
    setVisible(true);
}

AnnouncementAccessible::AnnouncementAccessible(AnnouncementLabel* label)
    : QAccessibleWidget(label, QAccessible::Notification), label_(label)
{}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return label_->text();
    return QAccessibleWidget::text(t);
}

}  // namespace ormis::toolkit
