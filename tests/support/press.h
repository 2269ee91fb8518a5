// Mouse presses made where a user would make them: on the topmost child widget under the
// point, or on the window's own surface when none is there.
#pragma once

#include <QWidget>
#include <QtTest/QTest>

namespace ormis::window::testing {

// x and y in client-area twips; whole pixels (multiples of 15) arrive unchanged.
inline void clickAt(QWidget* window, float x, float y, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {})
{
    const QPoint pixel(int(x / 15), int(y / 15));
    QWidget* target = window->childAt(pixel);
    if (!target)
        target = window;
    QTest::mouseClick(target, button, modifiers, target->mapFrom(window, pixel));
}

}  // namespace ormis::window::testing
