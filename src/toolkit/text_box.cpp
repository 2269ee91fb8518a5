#include "toolkit/text_box.h"

#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/text_box_widget_p.h"
#include "toolkit/tooltip_text_p.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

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

// Qt tells a screen reader of every assignment, the same name or description as before too; a
// lookup makes six of each, mostly to what the lines had.
void TextBox::setSpoken(const QString& name, const QString& text)
{
    if (name != lineEdit()->accessibleName())
        lineEdit()->setAccessibleName(name);
    box()->setSpokenText(text);
}

void TextBox::setAccessibleDescription(const QString& text)
{
    if (text != lineEdit()->accessibleDescription())
        lineEdit()->setAccessibleDescription(text);
}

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
    if (text == toolTip_)
        return;
    toolTip_ = text;
    // A lookup sets the six tips of a record shown before: each is broken into lines once.
    const QString* wrapped = wrappedTips_.find(text);
    lineEdit()->setToolTip(wrapped ? *wrapped : wrappedTips_.keep(text, wrappedForTooltip(text)));
}

void TextBox::setFont(const QFont& font)
{
    font_ = font;
    ownFontWidths_.clear();
    lineEdit()->setFont(font);
    fitText();
}

void TextBox::geometryChanged()
{
    WindowedControl::geometryChanged();
    lineKnown_ = false;
    fitText();
}

// The text is cut by the box's end, or by the window's edge where the box reaches past it (the
// design's gain line does); the cursor's pixel comes after the text.
void TextBox::fitText()
{
    const int client = form().clientWidthPixels();
    const QString text = lineEdit()->text();
    // A lookup sets six texts: the line's place is kept.
    if (!lineKnown_) {
        const TextBoxWidget::TextLine line = box()->textLine();
        lineLeft_ = line.left;
        lineEnd_ = line.end;
        lineKnown_ = true;
    }
    const TextBoxWidget::TextLine line{lineLeft_, lineEnd_};
    const int windowEdge = client - box()->x();
    const int room = std::min(line.end, windowEdge) - line.left;
    const auto fits = [&](const QFont& font) { return widthIn(font, text) + 1 <= room; };
    const QFont fitted = client <= 0 || text.isEmpty() ? font_ : fittedFont(font_, fits);
    // Setting a font relays the box out: only when it changes.
    if (lineEdit()->font() != fitted)
        lineEdit()->setFont(fitted);
    if (client > 0 && !text.isEmpty() && !fits(fitted) && line.end > windowEdge) {
        // Too wide even in the smallest size: the window widens as far as the box lets it help.
        const double needed = line.left + widthIn(fitted, text) + 1;
        form().makeRoom(box()->x() + int(std::ceil(std::min<double>(needed, line.end))));
    }
}

double TextBox::widthIn(const QFont& font, const QString& text)
{
    if (font != font_)
        return QFontMetricsF(font).horizontalAdvance(text);
    if (const double* kept = ownFontWidths_.find(text))
        return *kept;
    return ownFontWidths_.keep(text, QFontMetricsF(font_).horizontalAdvance(text));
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
    lineKnown_ = false;
    fitText();
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    lineEdit()->setReadOnly(locked);
}

}  // namespace ormis::toolkit
