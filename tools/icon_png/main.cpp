// ormis_icon_png FOLDER SIZE...: the window's icon as FOLDER/SIZExSIZE/apps/ormis.png, drawn
// by the same code as the window's own icon, for desktops and software centres that take
// no SVG. Painted into an image, so it needs no display.
#include "window/app_icon.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ormis_icon_png FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "ormis_icon_png: no size \"%s\"\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ormis::window::paintIcon(painter, size);
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(dir);
        QImageWriter writer(dir + QStringLiteral("/ormis.png"), "png");
        if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
            std::fprintf(stderr, "ormis_icon_png: %s\n", qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
