#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace ormis::toolkit;

TEST(DesignFonts, FirstInstalledOfTheFaceAndItsStandIns)
{
    const QString serif = QStringLiteral("Liberation Serif");
    const QString dejaVuSerif = QStringLiteral("DejaVu Serif");
    struct Case {
        const char* what;
        QString family;
        QStringList installed;
        QString expected;
    };
    const Case cases[] = {
        {"the design face itself, when installed", kTimesNewRoman, {dejaVuSerif, kTimesNewRoman, serif}, kTimesNewRoman},
        {"stand-ins in their order, not the list's", kTimesNewRoman, {dejaVuSerif, serif}, serif},
        {"the last stand-in", kTimesNewRoman, {QStringLiteral("Noto Sans"), dejaVuSerif}, dejaVuSerif},
        {"names compared without case, the installed spelling kept", kMsSansSerif,
         {QStringLiteral("liberation sans")}, QStringLiteral("liberation sans")},
        {"nothing installed: the design name, for the font system to match", kMsSansSerif, {}, kMsSansSerif},
        {"no design face: itself", QStringLiteral("Noto Sans"), {serif}, QStringLiteral("Noto Sans")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstInstalledFamily(c.family, c.installed).toStdString(), c.expected.toStdString()) << c.what;
}

TEST(DesignFonts, MadeOfAnInstalledFamilyAtTheDesignSize)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {kTimesNewRoman, kMsSansSerif}) {
        const QFont font = designFont(family, 9.75, true);
        EXPECT_EQ(font.family(), firstInstalledFamily(family, installed));
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_EQ(font.weight(), QFont::Bold);
        EXPECT_EQ(designFont(family, 8.25, false).family(), font.family()) << "one lookup per family";
    }
}
