#include "toolkit/label.h"

#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QGlyphRun>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ormis::toolkit {

Label::Label(Form& form, int index, LayerPlacement placement)
    : GraphicControl(form, index, placement), font_(form.font())
{
    fitText();
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    const QString before = std::exchange(caption_, caption);
    const QFont fontBefore = drawnFont_;
    const QRectF boxBefore = pixelRect(form().widget()->devicePixelRatioF());
    fitText();
    // A heading or a marking changes a few letters of its name: the rest stays on the screen.
    if (const std::optional<QRectF> part = changedPart(before, fontBefore, boxBefore))
        invalidatePart(*part);
    else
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
    ownFontSizes_.clear();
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

void Label::roomChanged()
{
    const QFont before = drawnFont_;
    fitText();
    if (drawnFont_ != before)
        invalidate();
}

void Label::geometryChanged()
{
    fitText();
    GraphicControl::geometryChanged();
}

double Label::lineLeft(double boxLeft, double boxWidth, double textWidth) const
{
    return alignment_ == Alignment::centre ? boxLeft + (boxWidth - textWidth) / 2
        : alignment_ == Alignment::right   ? boxLeft + boxWidth - textWidth
                                           : boxLeft;
}

// The caption may run past its box where the design's own does (the longest heading is a few
// pixels wider than its box), but never past the window's edges, which would cut it.
void Label::fitText()
{
    if (autoSize_) {
        const QFontMetrics metrics(font_);
        const auto width = float(metrics.horizontalAdvance(caption_) * kTwipsPerPixel);
        const auto height = float(metrics.height() * kTwipsPerPixel);
        // Set only when they change: each setting fits the text again.
        if (width != this->width())
            setWidth(width);
        if (height != this->height())
            setHeight(height);
    }
    const int room = form().clientWidthPixels();
    const QRectF box = pixelRect(1.0);
    const auto fitsAt = [&](double lineWidth) {
        const double left = lineLeft(box.left(), box.width(), lineWidth);
        return room <= 0 || caption_.isEmpty() || (left >= 0 && left + lineWidth <= room);
    };
    const auto widthIn = [&](const QFont& font) { return QFontMetricsF(font).horizontalAdvance(caption_); };
    // Mostly the caption fits in the label's own font, measured once.
    const CaptionSize own = sizeInOwnFont();
    double width = own.width;
    drawnFont_ = font_;
    if (!fitsAt(width)) {
        drawnFont_ = fittedFont(font_, [&](const QFont& font) { return fitsAt(widthIn(font)); });
        width = widthIn(drawnFont_);
        const double left = lineLeft(box.left(), box.width(), width);
        // Too wide even in the smallest size: the window widens for what reaches past its right edge.
        if (!fitsAt(width) && left >= 0)
            form().makeRoom(int(std::ceil(left + width)));
    }
    const QFontMetricsF metrics(drawnFont_);
    measured_.width = width;
    measured_.height = metrics.height();
    measured_.ascent = metrics.ascent();
    measured_.ink = drawnFont_ == font_ ? own.ink : metrics.boundingRect(caption_);
}

Label::CaptionSize Label::sizeInOwnFont()
{
    if (const CaptionSize* kept = ownFontSizes_.find(caption_))
        return *kept;
    const QFontMetricsF metrics(font_);
    return ownFontSizes_.keep(caption_, {metrics.horizontalAdvance(caption_), metrics.boundingRect(caption_)});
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
    copy->drawnFont_ = drawnFont_;
    copy->measured_ = measured_;
    copy->foreColor_ = foreColor_;
    copy->backColor_ = backColor_;
    return copy;
}

QRectF Label::textRect(double dpr) const
{
    const QRectF r = pixelRect(dpr);
    return QRectF(lineLeft(r.left(), r.width(), measured_.width), r.top(), measured_.width, measured_.height);
}

QRectF Label::paintedArea(double dpr) const
{
    const QRectF line = textRect(dpr);
    const QRectF ink = measured_.ink.translated(line.left(), line.top() + measured_.ascent);
    return pixelRect(dpr).united(line).united(ink);
}

QRect Label::inkPixels(double dpr) const
{
    const QRectF line = textRect(dpr);
    QRect ink =
        measured_.ink.translated(line.left(), line.top() + measured_.ascent).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (backColor_)
        ink |= pixelRect(dpr).toAlignedRect();
    return ink;
}

void Label::paint(QPainter& painter, double dpr) const
{
    const QRectF r = pixelRect(dpr);
    painter.save();
    if (backColor_)
        painter.fillRect(r, toQColor(*backColor_));
    painter.setFont(drawnFont_);
    painter.setPen(toQColor(foreColor_));
    // One line, never wrapped or cut: the longest heading, "Параметры транзистора
    // КТ3102Л(И)", is a few pixels wider than the heading's box, and wrapping would push
    // the name onto a second line below the box.
    if (const QTextLayout* layout = laidOut(painter)) {
        lastLaidOut_.emplace(painter.font(), painter.device() ? painter.device()->logicalDpiY() : 0);
        const QTextLine line = layout->lineAt(0);
        const double advance = line.horizontalAdvance();
        const double left = alignment_ == Alignment::centre ? (r.width() - advance) / 2
            : alignment_ == Alignment::right                ? r.width() - advance
                                                            : 0;
        line.draw(&painter, QPointF(r.x() + left, r.y()));
    } else {
        Qt::Alignment flags = Qt::AlignTop;
        flags |= alignment_ == Alignment::centre ? Qt::AlignHCenter
            : alignment_ == Alignment::right     ? Qt::AlignRight
                                                 : Qt::AlignLeft;
        painter.drawText(r, int(flags) | Qt::TextDontClip | Qt::TextSingleLine, caption_);
    }
    painter.restore();
}

const std::vector<Label::Glyph>& Label::glyphsOf(const LaidOut& laidOut)
{
    if (!laidOut.glyphs) {
        std::vector<Glyph> glyphs;
        for (const QGlyphRun& run : laidOut.layout->glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
                glyphs.push_back({font, indexes[i], positions[i], font.boundingRect(indexes[i])});
        }
        laidOut.glyphs = std::move(glyphs);
    }
    return *laidOut.glyphs;
}

// The glyphs the two captions share at the start and at the end, in the same font and at the same
// place on the screen, are drawn as they are: what changes is the ink of the others, old and new.
std::optional<QRectF> Label::changedPart(const QString& before, const QFont& fontBefore, const QRectF& boxBefore) const
{
    const double dpr = form().widget()->devicePixelRatioF();
    const QRectF box = pixelRect(dpr);
    if (!visible() || !lastLaidOut_ || drawnFont_ != fontBefore || box != boxBefore || backColor_ ||
        drawnFont_.underline() || drawnFont_.overline() || drawnFont_.strikeOut())
        return std::nullopt;
    const LaidOut* old = layouts_.find(before);
    const LaidOut* now = layouts_.find(caption_);
    const auto asLastDrawn = [&](const LaidOut* l) {
        return l && l->dpi == lastLaidOut_->second && l->layout->font() == lastLaidOut_->first;
    };
    if (!asLastDrawn(old) || !asLastDrawn(now))
        return std::nullopt;
    // Each line's origin, as paint() places it.
    const auto origin = [&](const LaidOut& l) {
        const double advance = l.layout->lineAt(0).horizontalAdvance();
        const double left = alignment_ == Alignment::centre ? (box.width() - advance) / 2
            : alignment_ == Alignment::right                ? box.width() - advance
                                                            : 0;
        return QPointF(box.x() + left, box.y());
    };
    const std::vector<Glyph>& a = glyphsOf(*old);
    const std::vector<Glyph>& b = glyphsOf(*now);
    const QPointF originA = origin(*old), originB = origin(*now);
    const auto same = [&](const Glyph& x, const Glyph& y) {
        return x.index == y.index && x.at + originA == y.at + originB && x.font == y.font;
    };
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(a[head], b[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && same(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    QRectF part;
    for (std::size_t i = head; i < a.size() - tail; ++i)
        part |= a[i].ink.translated(a[i].at + originA);
    for (std::size_t i = head; i < b.size() - tail; ++i)
        part |= b[i].ink.translated(b[i].at + originB);
    if (part.isEmpty())
        return QRectF();
    // The ink's box as the font engine measures it, a pixel wider for hinting; the line's whole
    // height, as the label may paint it.
    const QRectF area = paintedArea(dpr);
    return QRectF(QPointF(part.left() - 1, std::min(part.top(), area.top())),
                  QPointF(part.right() + 1, std::max(part.bottom(), area.bottom())));
}

// The line as QPainter::drawText lays out a single line left to right: in the painter's font
// as set (resolved for its device), no wrapping, placed at the top of its box. A caption with
// a control character (a line break, a tab) or a right-to-left direction is left to drawText.
const QTextLayout* Label::laidOut(const QPainter& painter) const
{
    if (caption_.isEmpty() || painter.layoutDirection() == Qt::RightToLeft)
        return nullptr;
    const QFont& font = painter.font();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (const LaidOut* kept = layouts_.find(caption_))
        if (kept->dpi == dpi && kept->layout->font() == font)
            return kept->layout.get();
    for (const QChar c : caption_)
        if (c.unicode() < 0x20 || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return nullptr;
    auto layout = std::make_shared<QTextLayout>(caption_, font, painter.device());
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layouts_.keep(caption_, {dpi, std::move(layout), std::nullopt}).layout.get();
}

}  // namespace ormis::toolkit
