#include "toolkit/accessibility/focus_ring_p.h"

#include "toolkit/accessibility/shape_focus_stop_p.h"
#include "toolkit/picture_box_widget_p.h"
#include "toolkit/shape.h"

#include <QApplication>
#include <QEvent>
#include <QHashFunctions>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

void FocusRing::paintEvent(QPaintEvent* event)
{
    if (!shown_)
        return;
    QPainter painter(this);
    // A swatch's ring is drawn without antialiasing in opaque colours: each pixel is the ring's or
    // left as it is, so an image of it gives the same pixels, and every swatch of a size shares one
    // (a palette's swatches come in two heights). An oval's antialiased edge blends with what lies
    // beneath, and is drawn each time.
    const double ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        drawRing(painter);
        return;
    }
    if (round_) {
        drawRoundRing(painter, *event);
        return;
    }
    const QSize pixels = size() * int(ratio);
    const auto same = [&](const DrawnRing& d) {
        return d.image.size() == pixels && d.image.devicePixelRatio() == ratio && d.marked == marked_;
    };
    auto drawn = std::find_if(drawn_.begin(), drawn_.end(), same);
    if (drawn == drawn_.end()) {
        constexpr std::size_t kKept = 4;
        if (drawn_.size() >= kKept)
            drawn_.erase(drawn_.begin());
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        drawRing(onImage);
        onImage.end();
        drawn = drawn_.insert(drawn_.end(), {marked_, image});
    }
    painter.drawImage(QPointF(0, 0), drawn->image);
}

// Each pixel of an antialiased ring is a function of the pixel beneath it and of the ring's
// coverage there, which its place on the device's pixels fixes: where the window's pixels beneath
// the whole ring are as they were under a ring of the same place drawn before, the pixels that
// ring left are the ones drawing gives. A dot ringed again over a colour it had before (a choice
// by Enter, the keys going back and forth between the dots) takes them back; tracing the two
// antialiased ovals was half of a choice's instructions.
void FocusRing::drawRoundRing(QPainter& painter, const QPaintEvent& event)
{
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const double ratio = devicePixelRatioF();
    QImage* store = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const QRect mine(-offset * int(ratio), size() * int(ratio));
    // Only a repaint of the whole ring finds the pixels beneath it all in the window's image.
    if (!store || store->devicePixelRatio() != ratio || !store->rect().contains(mine) ||
        event.region().rectCount() != 1 || !event.region().boundingRect().contains(rect())) {
        drawRing(painter);
        return;
    }
    const QImage beneath = store->copy(mine);
    const std::size_t key = qHashBits(beneath.constBits(), std::size_t(beneath.sizeInBytes()));
    const auto same = [&](const DrawnOver& d) {
        return d.key == key && d.marked == marked_ && d.beneath == beneath;
    };
    if (const auto it = std::find_if(ringed_.begin(), ringed_.end(), same); it != ringed_.end()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(rect()), it->ringed);
        return;
    }
    drawRing(painter);
    // Enough for the dots of a scheme over every colour of their palettes.
    constexpr std::size_t kKept = 96;
    if (ringed_.size() >= kKept)
        ringed_.erase(ringed_.begin());
    ringed_.push_back({marked_, key, beneath, store->copy(mine)});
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
