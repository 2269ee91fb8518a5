#include "toolkit/windowed_control.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"

namespace ormis::toolkit {

WindowedControl::WindowedControl(Form& form, int index, QWidget* widget, LayerPlacement placement)
    : Control(form, index), widget_(widget)
{
    widget->setParent(form.widget());
    if (placement == LayerPlacement::back)
        widget->lower();
    else
        widget->raise();
    widget->setVisible(visible());
}

WindowedControl::~WindowedControl() { delete widget_.data(); }

void WindowedControl::zOrder()
{
    if (widget_)
        widget_->raise();
}

void WindowedControl::refresh()
{
    if (widget_)
        widget_->repaint();
}

QRect wholePixelRect(const Control& control)
{
    const int x0 = wholePixels(control.left());
    const int y0 = wholePixels(control.top());
    const int x1 = wholePixels(double(control.left()) + control.width());
    const int y1 = wholePixels(double(control.top()) + control.height());
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

void WindowedControl::geometryChanged()
{
    if (widget_)
        widget_->setGeometry(wholePixelRect(*this));
}

void WindowedControl::visibilityChanged()
{
    if (widget_)
        widget_->setVisible(visible());
}

}  // namespace ormis::toolkit
