#include "toolkit/pointer_router_p.h"

#include "toolkit/picture_box_widget_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWindow>

namespace ormis::toolkit {
namespace {

bool leavesPointer(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_TransparentForMouseEvents) && dynamic_cast<const PictureBoxWidget*>(widget);
}

// The topmost shown box at p (parent's coordinates) and, inside it, the topmost of its own, as Qt
// finds the child under the pointer.
QWidget* topmostBoxAt(const QWidget& parent, const QPoint& p)
{
    const QObjectList& children = parent.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(*it);
        if (child->isHidden() || child->isWindow() || !child->geometry().contains(p) || !leavesPointer(child))
            continue;
        QWidget* inner = topmostBoxAt(*child, p - child->pos());
        return inner ? inner : child;
    }
    return nullptr;
}

// The widget and every widget inside it let the pointer through to what lies beneath.
bool passesPointer(const QWidget& widget)
{
    if (!widget.testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    for (const QObject* child : widget.children())
        if (child->isWidgetType() && !passesPointer(*static_cast<const QWidget*>(child)))
            return false;
    return true;
}

}  // namespace

// The surface follows the pointer even with no button down, for the boxes' cursors.
void PointerRouter::take(PictureBoxWidget& box)
{
    box.setAttribute(Qt::WA_TransparentForMouseEvents);
    surface_.setMouseTracking(true);
}

QWidget* PointerRouter::boxAt(const QPointF& pos) const { return topmostBoxAt(surface_, pos.toPoint()); }

QWidget* PointerRouter::receiverOf(const QMouseEvent& press) const
{
    QWidget* box = holding_ && press.buttons() != press.button() ? held_.data() : boxAt(press.position());
    return box ? box : &surface_;
}

void PointerRouter::forward(QWidget& box, QMouseEvent& event)
{
    QMouseEvent handed(event.type(), box.mapFrom(&surface_, event.position()), event.scenePosition(),
                       event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                       event.pointingDevice());
    handed.setTimestamp(event.timestamp());
    forwarding_ = true;
    QCoreApplication::sendEvent(&box, &handed);
    forwarding_ = false;
    event.setAccepted(handed.isAccepted());
}

// A box that leaves a press unhandled passes it to its parents, the surface last: there it is the
// surface's own press.
bool PointerRouter::press(QMouseEvent& event)
{
    if (forwarding_)
        return false;
    if (!holding_ || event.buttons() == event.button()) {
        holding_ = true;
        held_ = boxAt(event.position());
    }
    if (!held_)
        return false;
    forward(*held_, event);
    return true;
}

bool PointerRouter::release(QMouseEvent& event)
{
    if (forwarding_)
        return false;
    const QPointer<QWidget> to = held_;
    if (event.buttons() == Qt::NoButton) {
        holding_ = false;
        held_ = nullptr;
    }
    if (to)
        forward(*to, event);
    // A click may have hidden the box the pointer rests on.
    showCursorAt(event.position());
    return !to.isNull();
}

bool PointerRouter::toolTip(const QHelpEvent& event) const
{
    for (QWidget* w = boxAt(event.pos()); w && w != &surface_; w = w->parentWidget())
        if (!w->toolTip().isEmpty()) {
            QToolTip::showText(event.globalPos(), w->toolTip(), &surface_, QRect(w->mapTo(&surface_, QPoint()), w->size()),
                               w->toolTipDuration());
            return true;
        }
    return false;
}

void PointerRouter::show(QWidget& widget)
{
    // Qt asks only for a widget shown into a visible parent.
    const QWidget* parent = widget.parentWidget();
    if (!parent || !parent->isVisible() || !leavesPointer(&widget) || !passesPointer(widget) || QWidget::mouseGrabber()) {
        widget.show();
        return;
    }
    if (!grabStandIn_)
        grabStandIn_ = std::make_unique<QWidget>();
    grabStandIn_->grabMouse();
    widget.show();
    grabStandIn_->releaseMouse();
}

void PointerRouter::moved(const QPointF& pos) { showCursorAt(pos); }

void PointerRouter::setSurfaceCursor(Qt::CursorShape shape, const QPointF& pos)
{
    surfaceShape_ = shape;
    showCursorAt(pos);
}

// Only a box's cursor shown is put right at once; one that comes under a resting pointer shows
// at its next move.
void PointerRouter::boxesChanged()
{
    if (boxCursor_)
        showCursorAt(last_);
}

// The cursor of the box under the pointer, or of the nearest container that has one. Off the boxes
// Qt shows again the cursor of the widget it last saw the pointer enter, which the program sets.
void PointerRouter::showCursorAt(const QPointF& pos)
{
    last_ = pos;
    const QWidget* with = nullptr;
    for (QWidget* w = boxAt(pos); w && w != &surface_ && !with; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_SetCursor))
            with = w;
    QWindow* window = surface_.windowHandle();
    if (!window)
        return;
    if (with) {
        boxCursor_ = true;
        const QCursor wanted = with->cursor();
        if (window->cursor().shape() != wanted.shape() || wanted.shape() == Qt::BitmapCursor)
            window->setCursor(wanted);
    } else if (surfaceShape_) {
        boxCursor_ = false;
        // The window keeps the shape it was last given: told only of a change.
        if (surface_.cursor().shape() == *surfaceShape_ && window->cursor().shape() == *surfaceShape_)
            return;
        if (*surfaceShape_ == Qt::ArrowCursor)
            surface_.unsetCursor();
        else
            surface_.setCursor(*surfaceShape_);
    } else if (boxCursor_) {
        boxCursor_ = false;
        if (surface_.testAttribute(Qt::WA_SetCursor))
            surface_.setCursor(surface_.cursor());
        else
            surface_.unsetCursor();
    }
}

}  // namespace ormis::toolkit
