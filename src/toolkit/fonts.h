// The design's fonts. Sizes are in points at 96 dots to the inch, the scale the twips
// layout is drawn for, so text keeps its place against the shapes on any screen.
#pragma once

#include <QFont>
#include <QString>

namespace ormis::toolkit {

inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// Where the named faces are missing, the metric-compatible ones with Cyrillic glyphs
// stand in. Call once, before the first font is made.
void installFontSubstitutes();

QFont designFont(const QString& family, double points, bool bold);

}  // namespace ormis::toolkit
