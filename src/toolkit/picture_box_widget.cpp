#include "toolkit/picture_box_widget_p.h"

#include "toolkit/colour.h"
#include "toolkit/key_codes.h"
#include "toolkit/picture_box.h"
#include "toolkit/windowed_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ormis::toolkit {

// A click is a left press and release over the same box, as with a button.
PictureBoxWidget::PictureBoxWidget(PictureBox& owner) : owner_(owner) { setFocusPolicy(Qt::TabFocus); }

namespace {

// A thin border keeps neighbouring swatches of near colours apart: the pixels a one-pixel pen
// along the edges would cover, filled, which the raster engine does at a fraction of a stroke's cost.
void paintBox(QPainter& painter, const QRect& r, Colour colour)
{
    painter.fillRect(r, QColor(64, 64, 64));
    painter.fillRect(r.adjusted(1, 1, -1, -1), toQColor(colour));
}

}  // namespace

bool PictureBoxWidget::paintedByContainer() const
{
    const WindowedControl* container = owner_.container();
    return container && container->widget() == parentWidget() && dynamic_cast<const PictureBoxWidget*>(parentWidget());
}

// The boxes inside are painted here, over this one, in their stacking order, as Qt would paint
// them in turn: a palette's panel and its twelve swatches take one painter, not thirteen.
void PictureBoxWidget::paintWithContents(QPainter& painter, const QPoint& at) const
{
    paintBox(painter, QRect(at, size()), owner_.backColor());
    for (QObject* child : children())
        if (auto* inside = dynamic_cast<const PictureBoxWidget*>(child); inside && !inside->isHidden() && inside->paintedByContainer())
            inside->paintWithContents(painter, at + inside->pos());
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    if (paintedByContainer())
        return;
    QPainter painter(this);
    paintWithContents(painter, QPoint(0, 0));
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
