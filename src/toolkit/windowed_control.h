// Text boxes, command buttons and picture boxes: native child widgets of the form, above
// everything painted on its surface.
#pragma once

#include "toolkit/control.h"

#include <QPointer>
#include <QWidget>

namespace ormis::toolkit {

// The whole logical pixels a control covers. Edges are rounded rather than sizes, so
// neighbouring controls stay flush.
QRect wholePixelRect(const Control& control);

class WindowedControl : public Control {
public:
    ~WindowedControl() override;

    void zOrder() override;
    void refresh() override;

    QWidget* widget() const { return widget_; }

protected:
    // Takes the widget, parents it to the form and stacks it as placement says.
    WindowedControl(Form& form, int index, QWidget* widget, LayerPlacement placement);
    void geometryChanged() override;
    void visibilityChanged() override;

private:
    QPointer<QWidget> widget_;
};

}  // namespace ormis::toolkit
