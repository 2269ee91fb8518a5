#include "toolkit/text_box.h"

#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/text_box_widget_p.h"
#include "toolkit/tooltip_text_p.h"

#include <QFontMetricsF>
#include <QLineEdit>

namespace ormis::toolkit {

TextBox::TextBox(Form& form, int index)
    : WindowedControl(form, index, new TextBoxWidget, LayerPlacement::front), font_(form.font())
{
    // Lines are read from the top, as the rows of parameter lines are stacked.
    lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lineEdit()->setAutoFillBackground(true);
    setBackColor(backColor_);
}

QLineEdit* TextBox::lineEdit() const { return box(); }

TextBoxWidget* TextBox::box() const { return static_cast<TextBoxWidget*>(widget()); }

void TextBox::setSpoken(const QString& name, const QString& text)
{
    lineEdit()->setAccessibleName(name);
    box()->setSpokenText(text);
}

void TextBox::setAccessibleDescription(const QString& text) { lineEdit()->setAccessibleDescription(text); }

QString TextBox::text() const { return lineEdit()->text(); }

void TextBox::setText(const QString& text)
{
    if (text == lineEdit()->text())
        return;
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0);
    fitText();
    if (change_)
        change_();
}

void TextBox::setToolTipText(const QString& text)
{
    toolTip_ = text;
    lineEdit()->setToolTip(wrappedForTooltip(text));
}

void TextBox::setFont(const QFont& font)
{
    font_ = font;
    lineEdit()->setFont(font);
    fitText();
}

void TextBox::geometryChanged()
{
    WindowedControl::geometryChanged();
    fitText();
}

void TextBox::fitText()
{
    const int room = box()->textRoom(form().clientWidthPixels());
    const QString text = lineEdit()->text();
    const QFont fitted = room <= 0 || text.isEmpty() ? font_ : fittedFont(font_, [&](const QFont& font) {
        // The cursor's pixel comes after the text.
        return QFontMetricsF(font).horizontalAdvance(text) + 1 <= room;
    });
    // Setting a font relays the box out: only when it changes.
    if (lineEdit()->font() != fitted)
        lineEdit()->setFont(fitted);
}

void TextBox::setBackColor(Colour colour)
{
    backColor_ = colour;
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    palette.setColor(QPalette::Window, toQColor(colour));
    lineEdit()->setPalette(palette);
}

void TextBox::setBorderStyle(int style)
{
    borderStyle_ = style;
    lineEdit()->setFrame(style != 0);
    // Without a frame Qt still keeps a margin; the text starts one pixel in.
    lineEdit()->setTextMargins(style == 0 ? -1 : 0, 0, 0, 0);
    fitText();
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    lineEdit()->setReadOnly(locked);
}

}  // namespace ormis::toolkit
