// A text box as screen readers meet it: read-only text whose name says what the line is and
// whose text is the spoken form of what it shows (text_box_widget.h), so a reader hears
// "Постоянный ток коллектора, 100 миллиампер" rather than the symbols drawn.
#pragma once

#include "toolkit/accessibility/read_only_text_p.h"

#include <QAccessibleWidget>

namespace ormis::toolkit {

class TextBoxWidget;

class TextBoxAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit TextBoxAccessible(TextBoxWidget* box);

    QString text(QAccessible::Text t) const override;
    using ReadOnlyText::text;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The spoken text, which has no drawn characters of its own: each stands for the whole line.
    QString plainText() const override;
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }

private:
    TextBoxWidget* box_;
};

}  // namespace ormis::toolkit
