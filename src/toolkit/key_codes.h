// The keys the program answers, by the key codes its KeyDown events carry.
#pragma once

#include <QtCore/qnamespace.h>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

namespace ormis::toolkit {

inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;

// The key code of a press, 0 for a key the program does not answer. Enter on the keypad
// counts as Return.
int keyCodeOf(const QKeyEvent& event);
// The shift state of a key or mouse press: kShiftMask, kCtrlMask and kAltMask of form.h.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace ormis::toolkit
