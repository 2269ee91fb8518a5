#include "toolkit/key_codes.h"

#include "toolkit/form.h"

#include <QKeyEvent>

namespace ormis::toolkit {

int keyCodeOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    default: return 0;
    }
}

int shiftStateOf(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? kShiftMask : 0) | (m.testFlag(Qt::ControlModifier) ? kCtrlMask : 0) |
        (m.testFlag(Qt::AltModifier) ? kAltMask : 0);
}

}  // namespace ormis::toolkit
