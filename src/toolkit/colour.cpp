#include "toolkit/colour.h"

#include <QApplication>
#include <QPalette>

namespace ormis::toolkit {

Colour systemColour(SystemColour which)
{
    switch (which) {
    case SystemColour::menu: return fromQColor(QApplication::palette("QMenu").color(QPalette::Window));
    case SystemColour::windowText: return fromQColor(QApplication::palette().color(QPalette::WindowText));
    case SystemColour::buttonFace: return fromQColor(QApplication::palette().color(QPalette::Button));
    }
    return 0;
}

}  // namespace ormis::toolkit
