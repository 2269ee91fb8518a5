// The widget behind a TextBox: a line edit that keeps its text unselected when Tab brings
// the focus (the program alone writes the text; a selection would only be read out), and
// that holds what a screen reader says for the text when the eye's text reads badly aloud.
#pragma once

#include <QLineEdit>

namespace ormis::toolkit {

class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget() = default;

    // Said instead of the text; empty: the text itself.
    QString spokenText() const { return spoken_.isEmpty() ? text() : spoken_; }
    void setSpokenText(const QString& text) { spoken_ = text; }

    // How wide the text may be, in logical pixels, before the box's end or the window's edge
    // (the window's client area being clientWidth wide) cuts it; 0 before there is a window.
    int textRoom(int clientWidth) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString spoken_;
};

}  // namespace ormis::toolkit
