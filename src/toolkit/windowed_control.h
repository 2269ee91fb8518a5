// Text boxes, command buttons and picture boxes: native child widgets of the form, above
// everything painted on its surface.
#pragma once

#include "toolkit/control.h"

#include <QPointer>
#include <QWidget>

#include <vector>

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

    // Puts the control inside container, as a frame holds its controls: the widget becomes the
    // container's child, shown only while the container is, its place still given in the form's
    // twips. Controls shown before their container appear with it in the container's own show,
    // so the window system is asked for the pointer once, not once for each of them.
    void placeInside(WindowedControl& container);
    WindowedControl* container() const { return container_; }

protected:
    // Takes the widget, parents it to the form and stacks it as placement says.
    WindowedControl(Form& form, int index, QWidget* widget, LayerPlacement placement);
    void geometryChanged() override;
    void visibilityChanged() override;

private:
    // The widget set as the control is, and, before it shows, those of the controls inside.
    void showAsSet();

    QPointer<QWidget> widget_;
    WindowedControl* container_ = nullptr;
    std::vector<WindowedControl*> contained_;
};

}  // namespace ormis::toolkit
