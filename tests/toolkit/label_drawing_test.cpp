// A label lays out each caption once and draws that layout at every repaint; the pixels must
// be those QPainter::drawText gives for the same caption, font, box and alignment, which the
// reference images of the window were taken with.
#include "toolkit/toolkit.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <initializer_list>

using namespace ormis::toolkit;

namespace {

// Where the desktop turns hinting off, glyphs are placed at fractions of a pixel.
QFont unhinted(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage blank(double ratio)
{
    QImage image(QSize(500, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage byLabel(const Label& label, double ratio)
{
    QImage image = blank(ratio);
    QPainter painter(&image);
    label.paint(painter, ratio);
    return image;
}

QImage byDrawText(const Label& label, double ratio)
{
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.setFont(label.drawnFont());
    painter.setPen(toQColor(label.foreColor()));
    const Qt::Alignment across = label.alignment() == Alignment::centre ? Qt::AlignHCenter
        : label.alignment() == Alignment::right                         ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
    painter.drawText(label.pixelRect(ratio), int(Qt::AlignTop | across) | Qt::TextDontClip | Qt::TextSingleLine,
                     label.caption());
    return image;
}

}  // namespace

// Captions of both languages and schemes, with the design's blanks, in the design's faces,
// hinted and not, each alignment, boxes at fractional pixels, a caption wider than its box, at ratios 1 and 2;
// each drawn twice, the second time from the layout kept.
TEST(LabelDrawing, DrawsTheSamePixelsAsDrawText)
{
    Form form;
    form.setWidth(7500);
    form.setHeight(4600);
    Label label{form};
    const QString captions[] = {
        QStringLiteral("Параметры транзистора КТ502А"),
        QStringLiteral("Параметры транзистора КТ3102Л(И)"),
        QStringLiteral("Transistor parameters KT3107B"),
        QStringLiteral("КТ 3 1 0 2 Л   "),
        QStringLiteral("  n-p-n, кремниевый, эпитаксиально-планарный"),
        QStringLiteral("No record of KT9999 in the database"),
        QStringLiteral("Uкэ = 50 В; Iк = 100 мА; h21э = 100…250"),
        QStringLiteral("x"),
    };
    const struct {
        QFont font;
        Colour colour;
    } looks[] = {
        {designFont(kTimesNewRoman, 12, true), 0x000080},
        {designFont(kMsSansSerif, 8.25, false), 0x000000},
        {designFont(kTimesNewRoman, 9.75, false), 0x008000},
        {unhinted(designFont(kTimesNewRoman, 12, true)), 0x000080},
        {unhinted(designFont(kMsSansSerif, 8.25, false)), 0x000000},
    };
    const float boxes[][4] = {{300, 300, 6900, 360}, {617.5f, 1010.3f, 2100, 255}, {2000, 2500, 600, 300}};
    for (const auto& look : looks)
        for (const auto& box : boxes)
            for (const Alignment alignment : {Alignment::left, Alignment::centre, Alignment::right})
                for (const QString& caption : captions) {
                    label.setFont(look.font);
                    label.setForeColor(look.colour);
                    label.move(box[0], box[1], box[2], box[3]);
                    label.setAlignment(alignment);
                    label.setCaption(caption);
                    for (const double ratio : {1.0, 2.0}) {
                        const QImage expected = byDrawText(label, ratio);
                        for (int time = 0; time < 2; ++time)
                            ASSERT_EQ(byLabel(label, ratio), expected)
                                << caption.toStdString() << ", " << look.font.family().toStdString() << " "
                                << look.font.pointSizeF() << ", box at " << box[0] << "," << box[1]
                                << ", alignment " << int(alignment) << ", ratio " << ratio << ", time " << time;
                    }
                }
}
