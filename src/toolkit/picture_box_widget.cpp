#include "toolkit/picture_box_widget_p.h"

#include "toolkit/colour.h"
#include "toolkit/key_codes.h"
#include "toolkit/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ormis::toolkit {

// A click is a left press and release over the same box, as with a button.
PictureBoxWidget::PictureBoxWidget(PictureBox& owner) : owner_(owner) { setFocusPolicy(Qt::TabFocus); }

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A thin border keeps neighbouring swatches of near colours apart: the pixels a one-pixel pen
    // along the edges would cover, filled, which the raster engine does at a fraction of a stroke's cost.
    const QRect r = rect();
    painter.fillRect(r, QColor(64, 64, 64));
    painter.fillRect(r.adjusted(1, 1, -1, -1), toQColor(owner_.backColor()));
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        owner_.click();
}

void PictureBoxWidget::keyPressEvent(QKeyEvent* event)
{
    if (!owner_.keyDown(keyCodeOf(*event), shiftStateOf(event->modifiers())))
        QWidget::keyPressEvent(event);
}

}  // namespace ormis::toolkit
