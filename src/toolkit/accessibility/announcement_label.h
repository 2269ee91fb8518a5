// A label whose messages a screen reader announces when they appear, wherever the focus is:
// it is a notification to them, and each message shows it anew, which is the event Orca
// speaks a notification on (a text change away from the focus it does not read).
#pragma once

#include <QAccessibleWidget>
#include <QLabel>

namespace ormis::toolkit {

class AnnouncementLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Shows text, and the label when `announce`, which is what screen readers announce.
    void say(const QString& text, bool announce);
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementLabel* label);

    QString text(QAccessible::Text t) const override;

private:
    AnnouncementLabel* label_;
};

}  // namespace ormis::toolkit
