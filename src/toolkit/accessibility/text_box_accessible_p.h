// A text box as screen readers meet it: read-only text whose name says what the line is and
// whose text is the spoken form of what it shows (text_box_widget.h), so a reader hears
// "Постоянный ток коллектора, 100 миллиампер" rather than the symbols drawn.
#pragma once

#include <QAccessibleWidget>

namespace ormis::toolkit {

class TextBoxWidget;

class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(TextBoxWidget* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The spoken text; nothing can be selected, and the cursor stays at its start.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TextBoxWidget* box_;
};

}  // namespace ormis::toolkit
