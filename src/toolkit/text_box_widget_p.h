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

    // Where the line of text starts and where the box's end cuts it, in the widget's logical pixels.
    struct TextLine {
        int left = 0;
        int end = 0;
    };
    TextLine textLine() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString spoken_;
};

}  // namespace ormis::toolkit
