// Where a painted control is on the screen, as screen readers are told: its rectangle on
// the form's surface in logical pixels, whole pixels around it, at the surface's place.
#pragma once

#include <QRect>
#include <QRectF>
#include <QWidget>

namespace ormis::toolkit {

inline QRect onScreen(const QWidget& surface, const QRectF& local)
{
    const QRect whole = local.toAlignedRect();
    return QRect(surface.mapToGlobal(whole.topLeft()), whole.size());
}

}  // namespace ormis::toolkit
