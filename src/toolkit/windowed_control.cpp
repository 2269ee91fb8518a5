#include "toolkit/windowed_control.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"

namespace ormis::toolkit {

WindowedControl::WindowedControl(Form& form, int index, QWidget* widget, LayerPlacement placement)
    : Control(form, index), widget_(widget)
{
    widget->setParent(form.widget());
    if (placement == LayerPlacement::back) {
        widget->lower();
        // Made by Load, which gives a hidden copy: its widget is never shown on the way, since on a
        // window already shown every show costs a query of the pointer to the window system.
        beginHidden();
    } else {
        widget->raise();
    }
    widget->setVisible(visible());
}

WindowedControl::~WindowedControl()
{
    if (container_)
        std::erase(container_->contained_, this);
    for (WindowedControl* inside : contained_)
        inside->container_ = nullptr;
    delete widget_.data();
}

void WindowedControl::placeInside(WindowedControl& container)
{
    if (container_ == &container || !widget_ || !container.widget_)
        return;
    if (container_)
        std::erase(container_->contained_, this);
    container_ = &container;
    container.contained_.push_back(this);
    // A new parent hides the widget; it takes its place and visibility again inside the container.
    widget_->setParent(container.widget_);
    geometryChanged();
    widget_->setVisible(visible());
}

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
    if (widget_) {
        QRect r = wholePixelRect(*this);
        if (container_)
            r.translate(-wholePixelRect(*container_).topLeft());
        widget_->setGeometry(r);
    }
    for (WindowedControl* inside : contained_)
        inside->geometryChanged();
}

// Inside a container that is hidden a control is out of sight whatever its own setting, and Qt
// sends a widget hidden or shown there its events all the same: the setting waits for the
// container's show. A palette closes and opens its twelve swatches with its panel.
void WindowedControl::visibilityChanged()
{
    if (!widget_ || (container_ && container_->widget_ && container_->widget_->isHidden()))
        return;
    showAsSet();
}

// The contained controls' widgets first, while this one is still hidden, where a contained
// control's own setting changed meanwhile.
void WindowedControl::showAsSet()
{
    if (visible())
        for (WindowedControl* inside : contained_)
            if (inside->widget_ && inside->widget_->isHidden() == inside->visible())
                inside->showAsSet();
    if (visible() && widget_->isHidden())
        form().showWidget(*widget_);
    else
        widget_->setVisible(visible());
}

}  // namespace ormis::toolkit
