// The program's 24-bit colours (red in the low byte) as Qt colours, and the toolkit's
// system colours the design refers to by number.
#pragma once

#include <QColor>

#include <cstdint>

namespace ormis::toolkit {

// 24-bit RGB in a 32-bit whole number, red in the low byte, as the program keeps its colours.
using Colour = std::uint32_t;

inline QColor toQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline Colour fromQColor(const QColor& c) { return Colour(c.red()) | Colour(c.green()) << 8 | Colour(c.blue()) << 16; }

// System colour numbers as the design writes them (&H800000nn&).
enum class SystemColour { menu = 4, windowText = 8, buttonFace = 15 };

// Resolved from the application's current palette, so the window follows the desktop.
Colour systemColour(SystemColour which);

}  // namespace ormis::toolkit
