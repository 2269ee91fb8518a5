// What makes a painted shape reachable from the keyboard and by screen readers: a widget
// with nothing to paint, laid over the shape, that takes focus by Tab and hands the keys
// the program answers to the shape's KeyDown. Mouse events pass through it to the form's
// surface, so a press on the shape is handled exactly as if the stop were not there.
#pragma once

#include <QWidget>

namespace ormis::toolkit {

class Shape;

class ShapeFocusStop : public QWidget {
public:
    ShapeFocusStop(Shape& shape, QWidget* surface);

    Shape& shape() const { return shape_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Shape& shape_;
};

}  // namespace ormis::toolkit
