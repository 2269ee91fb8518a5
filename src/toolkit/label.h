// Text painted on the form's surface. Change is raised inside the caption assignment,
// and only when the caption becomes a different text.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/graphic_control.h"
#include "toolkit/text_memo.h"

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

class QTextLayout;

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ormis::toolkit {

enum class Alignment { left = 0, right = 1, centre = 2 };

class Label : public GraphicControl {
public:
    Label(Form& form, int index = -1, LayerPlacement placement = LayerPlacement::front);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setChangeHandler(std::function<void()> handler) { change_ = std::move(handler); }

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // An automatic label takes the width and height of its text.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    // The font as set; drawnFont() is the one the caption is painted in: the same, or a smaller
    // size of it where the caption would otherwise run past the window's edge.
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QFont drawnFont() const { return drawnFont_; }
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    // Without a colour of its own the label lets the form's background show.
    std::optional<Colour> backColor() const { return backColor_; }
    void setBackColor(std::optional<Colour> colour);

    // A new element of this label's array: same font, colours, alignment, automatic size,
    // texts, place and size; hidden, behind the other shapes and labels.
    std::unique_ptr<Label> loadCopy(int index) const;

    void paint(QPainter& painter, double devicePixelRatio) const override;
    // Where the caption itself is drawn, in logical pixels: one line, aligned in the label.
    QRectF textRect(double devicePixelRatio) const;
    // The box, the caption's line and the ink of its glyphs, which may reach past both.
    QRectF paintedArea(double devicePixelRatio) const override;
    // The glyphs' ink and what their antialiased edges may reach, and the box where it has a
    // colour of its own.
    QRect inkPixels(double devicePixelRatio) const override;
    bool takesPresses() const override { return true; }
    void roomChanged() override;

protected:
    void geometryChanged() override;

private:
    // The caption as measured in the drawn font, kept until the caption or the font changes:
    // the surface asks for every label's painted area at every repaint.
    struct Measured {
        double width = 0;
        double height = 0;
        double ascent = 0;
        QRectF ink;
    };

    void fitText();
    // The caption's width and ink in the label's own font, remembered per caption: a label that
    // tells a state (a heading, a marking) goes back and forth between a few captions, and each
    // measurement shapes the whole text again.
    struct CaptionSize {
        double width = 0;
        QRectF ink;
    };
    CaptionSize sizeInOwnFont();
    // Left edge of the caption's line in a box starting at boxLeft, boxWidth wide.
    double lineLeft(double boxLeft, double boxWidth, double textWidth) const;
    // The caption laid out in the painter's font, remembered per caption: shaping it again at
    // every repaint was a quarter of a choice's work. Null where drawText has to lay it out.
    const QTextLayout* laidOut(const QPainter& painter) const;
    // Each glyph of a laid out caption: its font, its index there, where its origin lies in the
    // layout and the box of its ink about that origin.
    struct Glyph {
        QRawFont font;
        quint32 index = 0;
        QPointF at;
        QRectF ink;
    };
    struct LaidOut {
        int dpi = 0;
        std::shared_ptr<QTextLayout> layout;
        mutable std::optional<std::vector<Glyph>> glyphs;  // made when first compared
    };
    static const std::vector<Glyph>& glyphsOf(const LaidOut& laidOut);
    // Where the caption before and the caption now differ on the screen, when both were laid out
    // for the last repaint's font and device and are drawn in the same box and font; nothing
    // where that cannot be told.
    std::optional<QRectF> changedPart(const QString& before, const QFont& fontBefore, const QRectF& boxBefore) const;

    QString caption_;
    std::function<void()> change_;
    Alignment alignment_ = Alignment::left;
    bool autoSize_ = false;
    QFont font_;
    QFont drawnFont_;
    Measured measured_;
    TextMemo<CaptionSize> ownFontSizes_;
    mutable TextMemo<LaidOut> layouts_;
    // The painter's font and device resolution of the last repaint that drew a kept layout.
    mutable std::optional<std::pair<QFont, int>> lastLaidOut_;
    Colour foreColor_ = 0;
    std::optional<Colour> backColor_;
};

}  // namespace ormis::toolkit
