/*
 * Paints a rectangle, square, oval or circle and can lay a keyboard stop over it. Setters store a
 * value and call invalidate; changes of place or visibility also reach the stop through
 * placeFocusStop. Both paint and inkPixels start from drawnRect, so the pixels reported follow the
 * drawing. Keys leave through the KeyDown handler, presses through the form's mouseDown.
 */
#include "toolkit/shape.h"

#include "toolkit/accessibility/shape_focus_stop_p.h"
#include "toolkit/form.h"
#include "toolkit/windowed_control.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace ormis::toolkit {

Shape::Shape(Form& form, int index, LayerPlacement placement) : GraphicControl(form, index, placement) {}

// The QPointer is null once the stop has been destroyed elsewhere, so it is not deleted twice.
Shape::~Shape() { delete stop_.data(); }

void Shape::setShape(ShapeKind kind)
{
    kind_ = kind;
    invalidate();
}

void Shape::setFillColor(Colour colour)
{
    fillColor_ = colour;
    invalidate();
    // A dot's name says its colour.
    if (stop_) {
        QAccessibleEvent changed(stop_.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QString Shape::accessibleDescription() const { return descriptionSource_ ? descriptionSource_() : toolTipText(); }

void Shape::setFillStyle(FillStyle style)
{
    fillStyle_ = style;
    invalidate();
}

void Shape::setBorderColor(Colour colour)
{
    borderColor_ = colour;
    invalidate();
}

std::unique_ptr<Shape> Shape::loadCopy(int index) const
{
    // The tab stop, KeyDown handler and the name and description sources are not copied; the
    // caller sets them on the new element.
    auto copy = std::make_unique<Shape>(form(), index, LayerPlacement::back);
    copy->setVisible(false);
    copy->copyGeometry(*this);
    copy->setToolTipText(toolTipText());
    copy->kind_ = kind_;
    copy->fillColor_ = fillColor_;
    copy->fillStyle_ = fillStyle_;
    copy->borderColor_ = borderColor_;
    return copy;
}

QRectF Shape::drawnRect(double dpr) const
{
    QRectF r = pixelRect(dpr);
    if (kind_ == ShapeKind::square || kind_ == ShapeKind::circle) {
        // A control 30 wide and 20 high gives a side of 20, starting 5 in from the left.
        const double side = std::min(r.width(), r.height());
        const QPointF centre = r.center();
        r = QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
    }
    return r;
}

// A rectangle's edges lie on device pixels, drawn without antialiasing, its outline inside; an
// oval's antialiased edge may leave a trace in the pixels just outside its rectangle.
QRect Shape::inkPixels(double dpr) const
{
    const QRect r = drawnRect(dpr).toAlignedRect();
    return round() ? r.adjusted(-1, -1, 1, 1) : r;
}

void Shape::paint(QPainter& painter, double dpr) const
{
    const QRectF r = drawnRect(dpr);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The outline is one logical pixel wide and lies inside the control's bounds.
    const double inset = 0.5;
    // The pen straddles its path, half a pixel to each side: for a shape from 0 to 10 the path
    // runs from 0.5 to 9.5 and the ink from 0 to 10.
    const QRectF outline = r.adjusted(inset, inset, -inset, -inset);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, round());
    painter.setPen(QPen(toQColor(borderColor_), 1.0));
    painter.setBrush(fillStyle_ == FillStyle::solid ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush));
    if (round())
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
    painter.restore();
}

QByteArray Shape::drawingState() const
{
    struct State {
        int kind, fillStyle;
        Colour fill, border;
        float left, top, width, height;
        bool visible;
    } state{};
    // Zeroed first, so the padding's bytes compare equal too.
    std::memset(&state, 0, sizeof state);
    state.kind = int(kind_);
    state.fillStyle = int(fillStyle_);
    state.fill = fillColor_;
    state.border = borderColor_;
    state.left = left();
    state.top = top();
    state.width = width();
    state.height = height();
    state.visible = visible();
    // The backdrop reuses a remembered picture when these bytes match, so whatever paint comes to
    // depend on must be added to State.
    return QByteArray(reinterpret_cast<const char*>(&state), sizeof state);
}

void Shape::setTabStop(bool tabStop)
{
    if (!tabStop) {
        // Deleting the stop clears the QPointer, so a later call can make a new one.
        delete stop_.data();
        return;
    }
    if (stop_)
        return;
    stop_ = new ShapeFocusStop(*this, form().widget());
    // The hooks place the stop only at the next change, so a new one is placed here.
    placeFocusStop();
}

QWidget* Shape::focusStop() const { return stop_.data(); }

bool Shape::keyDown(int keyCode, int shift)
{
    if (keyCode == 0 || !keyDown_)
        return false;
    // With a handler set, a nonzero key counts as taken whatever the handler does with it.
    keyDown_(index(), keyCode, shift);
    return true;
}

void Shape::press()
{
    // The centre is summed in double and narrowed once: left 10 and width 5 give 12.5.
    form().mouseDown(kLeftButton, 0, float(double(left()) + width() / 2.0), float(double(top()) + height() / 2.0));
}

void Shape::geometryChanged()
{
    GraphicControl::geometryChanged();
    placeFocusStop();
}

void Shape::visibilityChanged()
{
    GraphicControl::visibilityChanged();
    placeFocusStop();
}

void Shape::placeFocusStop()
{
    if (!stop_)
        return;
    stop_->setGeometry(wholePixelRect(*this));
    stop_->setVisible(visible());
}

}  // namespace ormis::toolkit
