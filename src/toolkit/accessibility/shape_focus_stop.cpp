#include "toolkit/accessibility/shape_focus_stop_p.h"

#include "toolkit/key_codes.h"
#include "toolkit/shape.h"

#include <QKeyEvent>

namespace ormis::toolkit {

ShapeFocusStop::ShapeFocusStop(Shape& shape, QWidget* surface) : QWidget(surface), shape_(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    // Nothing to paint: Qt need not send it paint events where the shape beneath is repainted,
    // nor repaint the surface beneath it when the focus comes or goes (the focus ring marks it).
    setUpdatesEnabled(false);
}

void ShapeFocusStop::keyPressEvent(QKeyEvent* event)
{
    if (!shape_.keyDown(keyCodeOf(*event), shiftStateOf(event->modifiers())))
        QWidget::keyPressEvent(event);
}

}  // namespace ormis::toolkit
