// A rectangle, oval or circle painted on the form's surface: fill and a one-pixel outline.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/graphic_control.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace ormis::toolkit {

class ShapeFocusStop;

// The kind numbers the design and the drawing use.
enum class ShapeKind { rectangle = 0, square = 1, oval = 2, circle = 3 };
enum class FillStyle { solid = 0, transparent = 1 };

class Shape : public GraphicControl {
public:
    Shape(Form& form, int index = -1, LayerPlacement placement = LayerPlacement::front);
    ~Shape() override;

    ShapeKind shape() const { return kind_; }
    void setShape(ShapeKind kind);
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour colour);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour colour);

    // A new element of this shape's array: same kind, colours, fill, place and size;
    // hidden, behind the other shapes and labels.
    std::unique_ptr<Shape> loadCopy(int index) const;

    void paint(QPainter& painter, double devicePixelRatio) const override;
    bool takesPresses() const override { return false; }
    bool keptInBackdrop() const override { return true; }
    QByteArray drawingState() const override;
    QRect inkPixels(double devicePixelRatio) const override;
    // Where the shape is drawn in logical pixels: a square or circle is the largest that
    // fits the control's rectangle, centred in it.
    QRectF drawnRect(double devicePixelRatio) const;
    bool round() const { return kind_ == ShapeKind::oval || kind_ == ShapeKind::circle; }

    // A keyboard stop over the shape (shape_focus_stop.h), following its place and
    // visibility; it is also what screen readers find for the shape.
    void setTabStop(bool tabStop);
    QWidget* focusStop() const;
    // KeyDown: the element's index, the key code (key_codes.h) and the shift state.
    using KeyDownHandler = std::function<void(int index, int keyCode, int shift)>;
    void setKeyDownHandler(KeyDownHandler handler) { keyDown_ = std::move(handler); }
    // Raises KeyDown for a key the program answers; false when nobody takes the key.
    bool keyDown(int keyCode, int shift);
    // What a left press at the shape's centre does: the form's MouseDown there.
    void press();
    // The shape's name for screen readers, asked for each time it is read; a change of the
    // fill colour tells them that the name may have changed.
    void setAccessibleNameSource(std::function<QString()> source) { nameSource_ = std::move(source); }
    QString accessibleName() const { return nameSource_ ? nameSource_() : QString(); }
    // Its description likewise; without a source, the tooltip.
    void setAccessibleDescriptionSource(std::function<QString()> source) { descriptionSource_ = std::move(source); }
    QString accessibleDescription() const;

protected:
    void geometryChanged() override;
    void visibilityChanged() override;

private:
    void placeFocusStop();

    ShapeKind kind_ = ShapeKind::rectangle;
    Colour fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::transparent;
    Colour borderColor_ = 0;
    QPointer<ShapeFocusStop> stop_;
    KeyDownHandler keyDown_;
    std::function<QString()> nameSource_;
    std::function<QString()> descriptionSource_;
};

}  // namespace ormis::toolkit
