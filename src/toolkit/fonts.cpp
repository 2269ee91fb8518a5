#include "toolkit/fonts.h"

#include <QStringList>

#include <cmath>

namespace ormis::toolkit {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(
        kTimesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(kMsSansSerif,
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(family == kTimesNewRoman ? QFont::Serif : QFont::SansSerif);
    return font;
}

}  // namespace ormis::toolkit
