#include "toolkit/surface_backdrop_p.h"

#include "toolkit/graphic_control.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ormis::toolkit {
namespace {

constexpr std::uint8_t kStill = 0;
constexpr std::uint8_t kChanging = 1;
constexpr std::uint8_t kLive = 2;

QBrush backgroundBrush(const QWidget& surface) { return surface.palette().brush(surface.backgroundRole()); }

QRectF deviceRect(const QRect& r, double ratio) { return {r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio}; }

// Copies where `where` is from an image of the same size and ratio, pixel for pixel.
void copyFrom(QPainter& painter, const QImage& from, const QRegion& where)
{
    for (const QRect& r : where)
        painter.drawImage(QRectF(r), from, deviceRect(r, from.devicePixelRatio()));
}

}  // namespace

void SurfaceBackdrop::start(const std::vector<GraphicControl*>& stack, const QWidget& surface)
{
    started_ = true;
    if (usable(surface))
        make(stack, surface);
}

bool SurfaceBackdrop::usable(const QWidget& surface) const
{
    const double ratio = surface.devicePixelRatioF();
    const QBrush brush = backgroundBrush(surface);
    return started_ && ratio >= 1 && ratio == std::floor(ratio) && brush.style() == Qt::SolidPattern &&
        brush.color().alpha() == 255;
}

bool SurfaceBackdrop::current(const QWidget& surface) const
{
    return made_ && madeSize_ == surface.size() && madeRatio_ == surface.devicePixelRatioF() &&
        background_ == backgroundBrush(surface).color();
}

void SurfaceBackdrop::make(const std::vector<GraphicControl*>& stack, const QWidget& surface)
{
    const double ratio = surface.devicePixelRatioF();
    const std::size_t n = stack.size();
    layer_.assign(n, kLive);
    ink_.assign(n, QRect());
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const GraphicControl* control = stack[i];
        ink_[i] = control->inkPixels(ratio);
        std::uint8_t layer = !control->keptInBackdrop() ? kLive : changed_.contains(control) ? kChanging : kStill;
        // Never beneath a layer drawn later where their pixels meet.
        for (std::size_t j = 0; j < i; ++j)
            if (layer_[j] > layer && ink_[j].intersects(ink_[i]))
                layer = layer_[j];
        layer_[i] = layer;
        any = any || layer != kLive;
    }
    made_ = true;
    madeSize_ = surface.size();
    madeRatio_ = ratio;
    background_ = backgroundBrush(surface).color();
    stale_ = QRegion();
    drawnBefore_.clear();
    if (!any || madeSize_.isEmpty()) {
        still_ = composed_ = QImage();
        return;
    }
    const auto whole = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    still_ = QImage(whole(madeSize_.width()), whole(madeSize_.height()), QImage::Format_RGB32);
    still_.setDevicePixelRatio(ratio);
    // As the window system's paint starts: the window's background over everything.
    still_.fill(background_);
    {
        QPainter painter(&still_);
        for (std::size_t i = 0; i < n; ++i)
            if (layer_[i] == kStill && stack[i]->visible())
                stack[i]->paint(painter, ratio);
    }
    composed_ = still_.copy();
    stale_ = QRect(QPoint(0, 0), madeSize_);
    redrawStale(stack);
}

// Empty where a control over the part does not tell its drawing state.
QByteArray SurfaceBackdrop::partKey(const QRect& part, const std::vector<GraphicControl*>& stack) const
{
    const int place[] = {part.x(), part.y(), part.width(), part.height()};
    QByteArray key(reinterpret_cast<const char*>(place), sizeof place);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const GraphicControl* control = stack[i];
        if (layer_[i] != kChanging || !control->visible() ||
            !part.intersects(GraphicControl::pixelsTouched(control->paintedArea(madeRatio_))))
            continue;
        const QByteArray state = control->drawingState();
        if (state.isEmpty())
            return {};
        key.append(reinterpret_cast<const char*>(&i), sizeof i);
        key.append(state);
    }
    return key;
}

// Each part is copied as drawn before where its controls are as they were then; the rest is
// drawn, in the stacking's order. Antialiased pixels do not depend on the clip, so a part
// drawn under the clip of one stale region has the pixels it has under any other.
void SurfaceBackdrop::redrawStale(const std::vector<GraphicControl*>& stack)
{
    constexpr qsizetype kRemembered = 256;
    std::vector<std::pair<QRect, QByteArray>> toKeep;
    QRegion toDraw;
    QPainter painter(&composed_);
    for (const QRect& part : stale_) {
        QByteArray key = partKey(part, stack);
        if (const auto it = drawnBefore_.constFind(key); !key.isEmpty() && it != drawnBefore_.cend()) {
            painter.drawImage(QRectF(part), *it);
            continue;
        }
        toDraw += part;
        if (!key.isEmpty())
            toKeep.emplace_back(part, std::move(key));
    }
    if (!toDraw.isEmpty()) {
        painter.setClipRegion(toDraw);
        copyFrom(painter, still_, toDraw);
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const GraphicControl* control = stack[i];
            if (layer_[i] == kChanging && control->visible() &&
                toDraw.intersects(GraphicControl::pixelsTouched(control->paintedArea(madeRatio_))))
                control->paint(painter, madeRatio_);
        }
    }
    painter.end();
    for (auto& [part, key] : toKeep) {
        if (drawnBefore_.size() >= kRemembered)
            drawnBefore_.clear();
        drawnBefore_.insert(std::move(key), composed_.copy(QRectF(deviceRect(part, madeRatio_)).toRect()));
    }
    stale_ = QRegion();
}

// Whether control i may keep its layer with its pixels now in ink.
bool SurfaceBackdrop::inOrder(std::size_t i, const QRect& ink) const
{
    for (std::size_t j = 0; j < layer_.size(); ++j)
        if (j != i && ink_[j].intersects(ink) && (j < i ? layer_[j] > layer_[i] : layer_[j] < layer_[i]))
            return false;
    return true;
}

void SurfaceBackdrop::changed(const GraphicControl& control, const QRectF& area,
                              const std::vector<GraphicControl*>& stack)
{
    if (!started_)
        return;
    if (control.keptInBackdrop())
        changed_.insert(&control);
    if (!made_ || layer_.size() != stack.size())
        return;
    const auto at = std::find(stack.begin(), stack.end(), &control);
    if (at == stack.end())
        return;
    const auto i = std::size_t(at - stack.begin());
    const QRect ink = control.inkPixels(madeRatio_);
    // A still shape that changes moves to the changing ones: both images are made again.
    if (layer_[i] == kStill || !inOrder(i, ink)) {
        made_ = false;
        return;
    }
    ink_[i] = ink;
    if (layer_[i] == kChanging)
        stale_ += GraphicControl::pixelsTouched(area);
}

void SurfaceBackdrop::stackChanged(const GraphicControl* gone)
{
    if (gone)
        changed_.erase(gone);
    made_ = false;
}

void SurfaceBackdrop::paint(QPainter& painter, const QRegion& dirty, const std::vector<GraphicControl*>& stack,
                            const QWidget& surface)
{
    const double ratio = surface.devicePixelRatioF();
    const bool kept = usable(surface);
    if (kept && !current(surface))
        make(stack, surface);
    // Nothing is kept while it cannot be used (a fractional ratio): made again when it can.
    if (!kept)
        made_ = false;
    const bool fromImage = kept && !composed_.isNull() && layer_.size() == stack.size();
    if (fromImage) {
        if (!stale_.isEmpty())
            redrawStale(stack);
        copyFrom(painter, composed_, dirty);
    }
    // Only what reaches the part to redraw: the painter would clip the rest away anyway.
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const GraphicControl* control = stack[i];
        if (fromImage && layer_[i] != kLive)
            continue;
        if (control->visible() && dirty.intersects(GraphicControl::pixelsTouched(control->paintedArea(ratio))))
            control->paint(painter, ratio);
    }
}

}  // namespace ormis::toolkit
