#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <thread>

namespace ormis::toolkit {

QStringList substitutesOf(const QString& family)
{
    if (family == kTimesNewRoman)
        return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")};
    if (family == kMsSansSerif)
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("DejaVu Sans")};
    return {};
}

void installFontSubstitutes()
{
    for (const QString& family : {kTimesNewRoman, kMsSansSerif})
        QFont::insertSubstitutions(family, substitutesOf(family));
}

void readFontConfigurationAhead()
{
    // Fontconfig sets up its configuration once, whichever thread asks first; Qt's font database
    // asks again from the GUI thread and takes what is there, or waits for it.
    std::thread([] { FcInit(); }).detach();
}

QString firstInstalledFamily(const QString& family, const QStringList& installed)
{
    QStringList candidates{family};
    candidates += substitutesOf(family);
    for (const QString& candidate : candidates)
        for (const QString& present : installed)
            if (present.compare(candidate, Qt::CaseInsensitive) == 0)
                return present;
    return family;
}

QFont designFont(const QString& family, double points, bool bold)
{
    // Fonts are made on the GUI thread only.
    static QHash<QString, QString> installed;
    auto it = installed.constFind(family);
    if (it == installed.constEnd())
        it = installed.insert(family, firstInstalledFamily(family, QFontDatabase::families()));
    QFont font(*it);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(family == kTimesNewRoman ? QFont::Serif : QFont::SansSerif);
    return font;
}

QFont fittedFont(const QFont& font, const std::function<bool(const QFont&)>& fits)
{
    if (fits(font))
        return font;
    const int own = font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * 96.0 / 72.0));
    const int smallest = (own * 3 + 3) / 4;
    QFont smaller = font;
    for (int pixels = own - 1; pixels >= smallest; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(smaller))
            break;
    }
    return smaller;
}

}  // namespace ormis::toolkit
