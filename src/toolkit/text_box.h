// A one-line text box. The design's boxes are borderless and read-only; the program
// alone sets their text, and Change follows every change to a different text.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/text_memo.h"
#include "toolkit/windowed_control.h"

#include <QFont>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace ormis::toolkit {

class TextBoxWidget;


class TextBox : public WindowedControl {
public:
    explicit TextBox(Form& form, int index = -1);

    QString text() const;
    void setText(const QString& text);
    void setChangeHandler(std::function<void()> handler) { change_ = std::move(handler); }

    // Shown while the pointer rests on the box (broken into short lines). Empty for none.
    QString toolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    // The font as set; the box shows its text in a smaller size of it where the text would be
    // cut by the box's end or by the window's edge, whichever comes first.
    void setFont(const QFont& font);
    QFont font() const { return font_; }
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    // What a screen reader says for the box: its name and the text in place of the one
    // shown (empty: the one shown); and its description.
    void setSpoken(const QString& name, const QString& text);
    void setAccessibleDescription(const QString& text);

    QLineEdit* lineEdit() const;

    void roomChanged() override
    {
        lineKnown_ = false;
        fitText();
    }

protected:
    void geometryChanged() override;

private:
    TextBoxWidget* box() const;
    void fitText();
    // A text's width in a font; in the box's own font remembered per text, as a lookup sets the
    // lines of records shown before and each measurement shapes the whole text.
    double widthIn(const QFont& font, const QString& text);

    std::function<void()> change_;
    QString toolTip_;
    QFont font_;
    TextMemo<double> ownFontWidths_;
    TextMemo<QString> wrappedTips_;
    // Where the line of text starts and where the box's end cuts it, in the widget's pixels;
    // asked of the style again only when the box, its frame or the window change.
    int lineLeft_ = 0;
    int lineEnd_ = 0;
    bool lineKnown_ = false;
    Colour backColor_ = 0xFFFFFF;
    int borderStyle_ = 1;
    bool locked_ = false;
};

}  // namespace ormis::toolkit
