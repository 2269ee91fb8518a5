#include "toolkit/accessibility/focus_ring_p.h"

#include "toolkit/accessibility/shape_focus_stop_p.h"
#include "toolkit/picture_box_widget_p.h"
#include "toolkit/shape.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ormis::toolkit {
namespace {

constexpr double kGap = 1.0;    // logical pixels between the control and the ring
constexpr double kWidth = 2.0;  // the ring's own width
constexpr int kMargin = 4;      // room for gap and ring around the control

}  // namespace

FocusRing::FocusRing(QWidget* surface) : QWidget(surface), surface_(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Never hidden, only emptied and moved: on a window already shown, every show of a widget
    // costs a query of the pointer to the window system.
    setGeometry(QRect());
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == surface_->window() && keyboardInUse_ != (type == QEvent::KeyPress)) {
            keyboardInUse_ = type == QEvent::KeyPress;
            follow();
        }
    }
    return false;
}

void FocusRing::follow()
{
    QWidget* focused = QApplication::focusWidget();
    QRectF rect;
    round_ = false;
    if (auto* stop = dynamic_cast<ShapeFocusStop*>(focused); stop && stop->parentWidget() == surface_) {
        rect = stop->shape().drawnRect(devicePixelRatioF());
        round_ = stop->shape().round();
    } else if (auto* box = dynamic_cast<PictureBoxWidget*>(focused); box && surface_->isAncestorOf(box)) {
        // A swatch lies inside its panel; the ring is drawn on the surface.
        rect = QRectF(QRect(box->mapTo(surface_, QPoint(0, 0)), box->size()));
    }
    target_ = rect.isEmpty() ? nullptr : focused;
    if (!target_ || !keyboardInUse_ || !target_->isVisible()) {
        shown_ = false;
        setGeometry(QRect());
        return;
    }
    const QRect outer = rect.toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    marked_ = rect.translated(-outer.topLeft());
    shown_ = true;
    setGeometry(outer);
    raise();
    update();
}

// A ring is drawn once for its place on the device's pixels and then copied. A swatch's is drawn
// without antialiasing in opaque colours, so its image gives the same pixels; a dot's oval, stroked
// onto transparent pixels and composed over the window, gives what stroking it there gives but for
// rounding (at most one level of a channel, on its antialiased edge). Tracing the two antialiased
// ovals anew cost a third of a choice by Enter.
void FocusRing::paintEvent(QPaintEvent*)
{
    if (!shown_)
        return;
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        drawRing(painter);
        return;
    }
    const QSize pixels = size() * int(ratio);
    const auto same = [&](const DrawnRing& d) {
        return d.round == round_ && d.image.size() == pixels && d.image.devicePixelRatio() == ratio &&
               d.marked == marked_;
    };
    auto drawn = std::find_if(drawn_.begin(), drawn_.end(), same);
    if (drawn == drawn_.end()) {
        // Enough for the dots of every scheme and a palette's two heights of swatch.
        constexpr std::size_t kKept = 16;
        if (drawn_.size() >= kKept)
            drawn_.erase(drawn_.begin());
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        drawRing(onImage);
        onImage.end();
        drawn = drawn_.insert(drawn_.end(), {marked_, round_, image});
    }
    painter.drawImage(QPointF(0, 0), drawn->image);
}

void FocusRing::drawRing(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, round_);
    const double out = kGap + kWidth / 2;
    const QRectF ring = marked_.adjusted(-out, -out, out, out);
    // Dark inside a light halo, so the ring shows on the black top, the grey body and the panels.
    for (const auto& [colour, width] :
         {std::pair{QColor(Qt::white), kWidth + 1}, std::pair{QColor(0, 70, 160), kWidth}}) {
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        if (round_)
            painter.drawEllipse(ring);
        else
            painter.drawRect(ring);
    }
}

}  // namespace ormis::toolkit
