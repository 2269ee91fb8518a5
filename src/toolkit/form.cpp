#include "toolkit/form.h"

#include "toolkit/accessibility/accessible_factory_p.h"
#include "toolkit/accessibility/focus_ring_p.h"
#include "toolkit/accessibility/label_accessible_p.h"
#include "toolkit/form_widget_p.h"
#include "toolkit/graphic_control.h"
#include "toolkit/key_codes.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_widget_p.h"
#include "toolkit/surface_backdrop_p.h"
#include "toolkit/twips.h"

#include <QIcon>

#include <algorithm>
#include <cmath>

namespace ormis::toolkit {
namespace {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

}  // namespace

Form::Form()
    : backdrop_(std::make_unique<SurfaceBackdrop>()), widget_(std::make_unique<FormWidget>(*this)),
      focusRing_(new FocusRing(widget_.get()))
{
    installAccessibleFactory();
}

Form::Form(const QFont& font) : Form() { setFont(font); }

// The controls painted on the surface unregister themselves before the form goes.
Form::~Form() = default;

QWidget* Form::widget() const { return widget_.get(); }

void Form::setCaption(const QString& caption) { widget_->setWindowTitle(caption); }

QString Form::caption() const { return widget_->windowTitle(); }

void Form::setWidth(float width)
{
    width_ = width;
    resizeClientArea();
}

void Form::setHeight(float height)
{
    height_ = height;
    resizeClientArea();
}

void Form::resizeClientArea()
{
    const PixelSize client = clientSizeForOuter(width_, height_);
    const int extra = client.width > 0 ? extraWidth_ : 0;
    widget_->setFixedSize(std::max(client.width, 0) + extra, std::max(client.height, 0));
    widget_->setOuterPixels(
        QSize(int(std::floor(width_ / kTwipsPerPixel)) + extra, int(std::floor(height_ / kTwipsPerPixel))));
    for (Control* control : controls_)
        control->roomChanged();
}

int Form::clientWidthPixels() const
{
    const int client = clientSizeForOuter(width_, height_).width;
    return client > 0 ? client + extraWidth_ : 0;
}

void Form::makeRoom(int pixels)
{
    const int client = clientSizeForOuter(width_, height_).width;
    if (client <= 0 || pixels <= client + extraWidth_)
        return;
    extraWidth_ = pixels - client;
    resizeClientArea();
}

void Form::setFont(const QFont& font)
{
    font_ = font;
    widget_->setFont(font);
}

void Form::setIcon(const QIcon& icon) { widget_->setWindowIcon(icon); }

void Form::show() { widget_->show(); }

void Form::afterFirstFrame(std::function<void()> work)
{
    if (firstFrameShown_)
        work();
    else
        afterFirstFrame_.push_back(std::move(work));
}

void Form::firstFrameShown()
{
    firstFrameShown_ = true;
    backdrop_->start(graphics_, *widget_);
    // Work may ask for more work; that runs at once.
    auto work = std::move(afterFirstFrame_);
    afterFirstFrame_.clear();
    for (auto& w : work)
        w();
}

void Form::addGraphic(GraphicControl* control, LayerPlacement placement)
{
    if (placement == LayerPlacement::back)
        graphics_.insert(graphics_.begin(), control);
    else
        graphics_.push_back(control);
    backdrop_->stackChanged(nullptr);
    updateSurface();
}

void Form::removeGraphic(GraphicControl* control)
{
    std::erase(graphics_, control);
    backdrop_->stackChanged(control);
    if (const auto it = accessibleIds_.find(control); it != accessibleIds_.end()) {
        QAccessible::deleteAccessibleInterface(it->second);
        accessibleIds_.erase(it);
    }
    updateSurface();
}

QAccessibleInterface* Form::accessibleLabel(const Label& label)
{
    if (const auto it = accessibleIds_.find(&label); it != accessibleIds_.end())
        return QAccessible::accessibleInterface(it->second);
    auto* iface = new LabelAccessible(label);
    accessibleIds_.emplace(&label, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

void Form::notifyAccessible(const GraphicControl& control, QAccessible::Event event)
{
    const auto it = accessibleIds_.find(&control);
    if (it == accessibleIds_.end())
        return;
    QAccessibleInterface* iface = QAccessible::accessibleInterface(it->second);
    if (event == QAccessible::StateChanged) {
        QAccessible::State invisible;
        invisible.invisible = true;
        QAccessibleStateChangeEvent changed(iface, invisible);
        QAccessible::updateAccessibility(&changed);
    } else {
        QAccessibleEvent changed(iface, event);
        QAccessible::updateAccessibility(&changed);
    }
}

void Form::bringToFront(GraphicControl* control)
{
    std::erase(graphics_, control);
    graphics_.push_back(control);
    backdrop_->changed(*control, {}, graphics_);
    backdrop_->stackChanged(nullptr);
    updateSurface(control->paintedArea(widget_->devicePixelRatioF()));
}

void Form::updateSurface() { widget_->update(); }

void Form::updateSurface(const QRectF& area)
{
    if (!area.isEmpty())
        widget_->update(GraphicControl::pixelsTouched(area));
}

void Form::repaintSurface() { widget_->repaint(); }

void Form::graphicChanged(const GraphicControl& control, const QRectF& area)
{
    backdrop_->changed(control, area, graphics_);
    updateSurface(area);
}

GraphicControl* Form::graphicAt(const QPointF& pixels) const
{
    const double x = pixelsToTwips(pixels.x());
    const double y = pixelsToTwips(pixels.y());
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it)
        if ((*it)->visible() && (*it)->containsTwips(x, y))
            return *it;
    return nullptr;
}

void Form::leavePointerToSurface(PictureBox& box)
{
    widget_->pointer().take(static_cast<PictureBoxWidget&>(*box.widget()));
}

void Form::boxesChanged() { widget_->pointer().boxesChanged(); }

void Form::setSurfaceCursor(Qt::CursorShape shape, const QPointF& pixels)
{
    widget_->pointer().setSurfaceCursor(shape, pixels);
}

void Form::showWidget(QWidget& widget) { widget_->pointer().show(widget); }

QWidget* Form::pressReceiver(const QMouseEvent& press) const { return widget_->pointer().receiverOf(press); }

void Form::pressSurface(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF& pixels)
{
    const double x = pixelsToTwips(pixels.x());
    const double y = pixelsToTwips(pixels.y());
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it)
        if ((*it)->visible() && (*it)->takesPresses() && (*it)->containsTwips(x, y))
            return;
    mouseDown(buttonCode(button), shiftStateOf(modifiers), float(x), float(y));
}

void Form::mouseDown(int button, int shift, float x, float y)
{
    if (mouseDown_)
        mouseDown_(button, shift, x, y);
}

}  // namespace ormis::toolkit
