// Tooltips show plain text as it stands, one screen line per line of text; long texts are
// broken at blanks for the screen only. What a screen reader is given stays unbroken.
#pragma once

#include <QString>

namespace ormis::toolkit {

// Each line of text broken greedily at blanks into lines of at most `width` characters
// (a longer word keeps its own line); runs of blanks become one.
QString wrappedForTooltip(const QString& text, int width = 60);

}  // namespace ormis::toolkit
