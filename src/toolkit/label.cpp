#include "toolkit/label.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace ormis::toolkit {

Label::Label(Form& form, int index, LayerPlacement placement)
    : GraphicControl(form, index, placement), font_(form.font())
{}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    fitText();
    invalidate();
    form().notifyAccessible(*this, QAccessible::NameChanged);
    // The handler may assign the caption again; it sees this caption already in place.
    if (change_)
        change_();
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    invalidate();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitText();
}

void Label::setFont(const QFont& font)
{
    font_ = font;
    fitText();
    invalidate();
}

void Label::setForeColor(Colour colour)
{
    foreColor_ = colour;
    invalidate();
}

void Label::setBackColor(std::optional<Colour> colour)
{
    backColor_ = colour;
    invalidate();
}

void Label::fitText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font_);
    setWidth(float(metrics.horizontalAdvance(caption_) * kTwipsPerPixel));
    setHeight(float(metrics.height() * kTwipsPerPixel));
}

std::unique_ptr<Label> Label::loadCopy(int index) const
{
    auto copy = std::make_unique<Label>(form(), index, LayerPlacement::back);
    copy->setVisible(false);
    copy->copyGeometry(*this);
    copy->setToolTipText(toolTipText());
    copy->caption_ = caption_;
    copy->alignment_ = alignment_;
    copy->autoSize_ = autoSize_;
    copy->font_ = font_;
    copy->foreColor_ = foreColor_;
    copy->backColor_ = backColor_;
    return copy;
}

QRectF Label::textRect(double dpr) const
{
    const QRectF r = pixelRect(dpr);
    const QFontMetricsF metrics(font_);
    const double width = metrics.horizontalAdvance(caption_);
    const double left = alignment_ == Alignment::centre ? r.left() + (r.width() - width) / 2
        : alignment_ == Alignment::right                ? r.right() - width
                                                        : r.left();
    return QRectF(left, r.top(), width, metrics.height());
}

QRectF Label::paintedArea(double dpr) const
{
    const QRectF line = textRect(dpr);
    const QFontMetricsF metrics(font_);
    const QRectF ink = metrics.boundingRect(caption_).translated(line.left(), line.top() + metrics.ascent());
    return pixelRect(dpr).united(line).united(ink);
}

void Label::paint(QPainter& painter, double dpr) const
{
    const QRectF r = pixelRect(dpr);
    painter.save();
    if (backColor_)
        painter.fillRect(r, toQColor(*backColor_));
    painter.setFont(font_);
    painter.setPen(toQColor(foreColor_));
    Qt::Alignment flags = Qt::AlignTop;
    flags |= alignment_ == Alignment::centre ? Qt::AlignHCenter
        : alignment_ == Alignment::right     ? Qt::AlignRight
                                             : Qt::AlignLeft;
    // One line, never wrapped or cut: the longest heading, "Параметры транзистора
    // КТ3102Л(И)", is a few pixels wider than the heading's box, and wrapping would push
    // the name onto a second line below the box.
    painter.drawText(r, int(flags) | Qt::TextDontClip | Qt::TextSingleLine, caption_);
    painter.restore();
}

}  // namespace ormis::toolkit
