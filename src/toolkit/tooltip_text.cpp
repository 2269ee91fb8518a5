#include "toolkit/tooltip_text_p.h"

#include <QStringTokenizer>

#include <algorithm>

namespace ormis::toolkit {

// Written straight into one string: a lookup sets six tooltips, and splitting each into lists
// of lines and words cost more than the rest of their setting.
QString wrappedForTooltip(const QString& text, int width)
{
    QString out;
    out.reserve(text.size() + text.size() / std::max(width, 1) + 1);
    bool firstLine = true;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (!firstLine)
            out += u'\n';
        firstLine = false;
        qsizetype current = 0;  // characters on the screen line being filled
        for (const QStringView word : line.tokenize(u' ', Qt::SkipEmptyParts)) {
            if (current > 0 && current + 1 + word.size() > width) {
                out += u'\n';
                current = 0;
            }
            if (current > 0) {
                out += u' ';
                ++current;
            }
            out += word;
            current += word.size();
        }
    }
    return out;
}

}  // namespace ormis::toolkit
