#include "window/app_icon.h"

#include "toolkit/colour.h"
#include "window/icon_design.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace ormis::window {

// Every part's edges are put on whole pixels of the size asked for, so small icons stay
// crisp; only curves large enough to show as curves are smoothed, and a dot of a pixel
// or two is a solid block.
void paintIcon(QPainter& painter, int size)
{
    const double scale = size / kIconGrid;
    const auto pixel = [scale](double units) { return std::round(units * scale); };
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const IconPart& part : kIconParts) {
        const QRectF r(QPointF(pixel(part.x), pixel(part.y)),
                       QPointF(pixel(part.x + part.width), pixel(part.y + part.height)));
        painter.setBrush(toolkit::toQColor(part.fill));
        const bool rectangle = part.kind == IconPart::Kind::rectangle || std::min(r.width(), r.height()) < 4;
        painter.setRenderHint(QPainter::Antialiasing, !rectangle);
        if (rectangle)
            painter.drawRect(r);
        else
            painter.drawEllipse(r);
    }
    painter.restore();
}

QIcon applicationIcon() { return applicationIcon(kIconSizes); }

QIcon applicationIcon(std::span<const int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintIcon(painter, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace ormis::window
