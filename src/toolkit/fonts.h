// The design's fonts. Sizes are in points at 96 dots to the inch, the scale the twips
// layout is drawn for, so text keeps its place against the shapes on any screen.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

namespace ormis::toolkit {

inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// The metric-compatible faces with Cyrillic glyphs that stand in for a design face, best first;
// none for a family that is no design face.
QStringList substitutesOf(const QString& family);

// Where the named faces are missing, their stand-ins are used. Call once, before the first font
// is made.
void installFontSubstitutes();

// The first of family and its stand-ins among the installed families (compared without regard
// to case); family itself when none is installed.
QString firstInstalledFamily(const QString& family, const QStringList& installed);

// Has the system's font configuration and font list read on a thread of its own, so that the
// first font the program makes finds them ready. Call first thing, before the application object:
// that object's connection to the display is made meanwhile.
void readFontConfigurationAhead();

// A font of the installed face that draws family: looked up once per family for the life of the
// program, so no font made from it sends the font system searching for a face that is not there.
QFont designFont(const QString& family, double points, bool bold);

// Where the installed face is wider than the design's metrics, a text keeps its place and its
// face and takes a smaller size: the largest whole pixel size, down from font's own to three
// quarters of it (smaller reads badly), for which fits says yes; the smallest tried when none
// does, and then the window must make room. font itself when it fits.
QFont fittedFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

}  // namespace ormis::toolkit
