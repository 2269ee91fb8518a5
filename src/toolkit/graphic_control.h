// Shapes and labels: no window of their own, painted on the form's surface beneath every
// windowed control, stacked among themselves by the form.
#pragma once

#include "toolkit/control.h"

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QString>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace ormis::toolkit {

class GraphicControl : public Control {
public:
    ~GraphicControl() override;

    void zOrder() override;
    void refresh() override;

    // Paints in logical pixels; devicePixelRatio lets edges snap to device pixels.
    virtual void paint(QPainter& painter, double devicePixelRatio) const = 0;
    // A label keeps a press over it to itself; a shape lets it through to the form.
    virtual bool takesPresses() const = 0;
    // Whether the form may keep its drawing in one image with the window's background while it
    // does not change (surface_backdrop_p.h).
    virtual bool keptInBackdrop() const { return false; }
    // Everything paint() draws from, as bytes: two equal states draw the same pixels over the
    // same pixels. Empty where the control does not tell it.
    virtual QByteArray drawingState() const { return {}; }

    // Shown while the pointer rests on the control; empty for none.
    QString toolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    bool containsTwips(double x, double y) const;
    // The control's rectangle in logical pixels, edges on device pixels.
    QRectF pixelRect(double devicePixelRatio) const;
    // Everything paint() may touch, in logical pixels.
    virtual QRectF paintedArea(double devicePixelRatio) const { return pixelRect(devicePixelRatio); }
    // Whole pixels around an area painted: antialiased edges may reach a pixel past it.
    static QRect pixelsTouched(const QRectF& area) { return area.toAlignedRect().adjusted(-2, -2, 2, 2); }
    // The whole pixels paint() may change, in logical pixels, as closely as the control knows them:
    // where its drawing can meet another's.
    virtual QRect inkPixels(double devicePixelRatio) const { return pixelsTouched(paintedArea(devicePixelRatio)); }

protected:
    GraphicControl(Form& form, int index, LayerPlacement placement);
    void geometryChanged() override;
    void visibilityChanged() override;
    // Has the form redraw where the control was drawn and where it is drawn now, with whatever
    // overlaps either; the rest of the surface stays as it is. Called after every change that shows.
    void invalidate();
    // The same where the control knows that only part of what it draws changed: the rest of the
    // pixels it drew are the ones it draws now.
    void invalidatePart(const QRectF& part);

private:
    QString toolTip_;
    QRectF drawnArea_;  // the painted area as last invalidated
};

}  // namespace ormis::toolkit
