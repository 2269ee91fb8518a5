#include "toolkit/graphic_control.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QWidget>

namespace ormis::toolkit {

GraphicControl::GraphicControl(Form& form, int index, LayerPlacement placement) : Control(form, index)
{
    form.addGraphic(this, placement);
}

GraphicControl::~GraphicControl() { form().removeGraphic(this); }

void GraphicControl::zOrder() { form().bringToFront(this); }

void GraphicControl::refresh() { form().repaintSurface(); }

void GraphicControl::setToolTipText(const QString& text)
{
    if (text == toolTip_)
        return;
    toolTip_ = text;
    form().notifyAccessible(*this, QAccessible::DescriptionChanged);
}

void GraphicControl::invalidate()
{
    const QRectF area = paintedArea(form().widget()->devicePixelRatioF());
    form().graphicChanged(*this, drawnArea_.united(area));
    drawnArea_ = area;
}

void GraphicControl::invalidatePart(const QRectF& part)
{
    form().graphicChanged(*this, part);
    drawnArea_ = paintedArea(form().widget()->devicePixelRatioF());
}

void GraphicControl::geometryChanged()
{
    invalidate();
    form().notifyAccessible(*this, QAccessible::LocationChanged);
}

void GraphicControl::visibilityChanged()
{
    invalidate();
    form().notifyAccessible(*this, QAccessible::StateChanged);
}

bool GraphicControl::containsTwips(double x, double y) const
{
    return x >= left() && x < double(left()) + width() && y >= top() && y < double(top()) + height();
}

QRectF GraphicControl::pixelRect(double dpr) const
{
    const double x0 = snappedPixels(left(), dpr);
    const double y0 = snappedPixels(top(), dpr);
    const double x1 = snappedPixels(double(left()) + width(), dpr);
    const double y1 = snappedPixels(double(top()) + height(), dpr);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

}  // namespace ormis::toolkit
