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
    painter.fillRect(rect(), toQColor(owner_.backColor()));
    // A thin border keeps neighbouring swatches of near colours apart.
    painter.setPen(QPen(QColor(64, 64, 64), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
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
