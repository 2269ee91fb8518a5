// The main window as the program sees it: an outer size in twips, a caption, a surface on
// which shapes and labels are painted, and a MouseDown event for presses on that surface.
#pragma once

#include "toolkit/control.h"

#include <QAccessible>
#include <QFont>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QIcon;
class QMouseEvent;
class QPointF;
class QWidget;
QT_END_NAMESPACE

namespace ormis::toolkit {

class FocusRing;
class FormWidget;
class GraphicControl;
class Label;
class PictureBox;
class SurfaceBackdrop;

// MouseDown's button and shift codes.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

inline constexpr int kScaleTwips = 1;

class Form {
public:
    // button, shift, X and Y in client-area twips.
    using MouseDownHandler = std::function<void(int button, int shift, float x, float y)>;

    Form();
    // With the font of controls that have none of their own set before any control is made on it.
    explicit Form(const QFont& font);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QWidget* widget() const;

    void setCaption(const QString& caption);
    QString caption() const;

    // Outer size in twips, read back as set; the client area follows from it.
    float width() const { return width_; }
    float height() const { return height_; }
    void setWidth(float width);
    void setHeight(float height);

    // Positions are twips whatever the mode; the mode is kept because the program sets it.
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode) { scaleMode_ = mode; }

    // The font of controls that have none of their own.
    QFont font() const { return font_; }
    void setFont(const QFont& font);

    void setIcon(const QIcon& icon);

    void setMouseDownHandler(MouseDownHandler handler) { mouseDown_ = std::move(handler); }
    // Raises MouseDown as a press on the surface at (x, y) twips would.
    void mouseDown(int button, int shift, float x, float y);

    // Shows the window; the first time it is centred on the screen.
    void show();

    // Work the first frame need not wait for: run, in the order given, once that frame has been
    // painted and handed to the window system; at once when it already has been.
    void afterFirstFrame(std::function<void()> work);
    // For the widget: its first frame is out.
    void firstFrameShown();

    // The client area's width in logical pixels; 0 before the window has a size.
    int clientWidthPixels() const;
    // A text that does not fit even in a smaller size asks for the client area to reach to
    // `pixels` from the left: the window grows by what is missing (never shrinks back), while
    // its size in twips reads as set, so the layout keeps its numbers.
    void makeRoom(int pixels);

    // Every control on the form registers itself, so it hears of a new client area.
    void addControl(Control* control) { controls_.push_back(control); }
    void removeControl(Control* control) { std::erase(controls_, control); }

    // The surface's stacking, back to front.
    const std::vector<GraphicControl*>& graphics() const { return graphics_; }

    // For the controls painted on the surface.
    void addGraphic(GraphicControl* control, LayerPlacement placement);
    void removeGraphic(GraphicControl* control);
    void bringToFront(GraphicControl* control);
    void updateSurface();
    // Only the part of the surface in area (logical pixels), and the windowed controls over it.
    void updateSurface(const QRectF& area);
    void repaintSurface();
    // A control's drawing, place or visibility changed within area (logical pixels, where it was
    // drawn and where it is drawn now): that part is redrawn.
    void graphicChanged(const GraphicControl& control, const QRectF& area);
    // For the widget: what paints the surface.
    SurfaceBackdrop& backdrop() const { return *backdrop_; }

    // A press on the surface at a position in logical pixels: kept by a label over it,
    // otherwise delivered as MouseDown.
    void pressSurface(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF& pixels);
    // The topmost visible shape or label at a position in logical pixels, or none.
    GraphicControl* graphicAt(const QPointF& pixels) const;

    // A picture box, and a container with the boxes inside it, leave the pointer to the surface,
    // which hands on their presses, tooltips and cursors (pointer_router_p.h): hidden, they cost
    // no query of the pointer to the window system.
    void leavePointerToSurface(PictureBox& box);
    // For the boxes: one was shown or hidden.
    void boxesChanged();
    // The surface's cursor with the pointer at a point (logical pixels), chosen by the program as
    // the pointer moves; a box there that shows a cursor of its own keeps it.
    void setSurfaceCursor(Qt::CursorShape shape, const QPointF& pixels);
    // Shows a windowed control's widget; one that leaves the pointer to the surface costs no query
    // of the pointer to the window system (pointer_router_p.h).
    void showWidget(QWidget& widget);
    // The widget a press the surface gets goes to: a box there, or the surface itself.
    QWidget* pressReceiver(const QMouseEvent& press) const;

    // Screen readers: the accessible object of a painted label, made when first asked for,
    // and the news that something of a painted control changed (nothing when no reader has
    // asked for the control yet).
    QAccessibleInterface* accessibleLabel(const Label& label);
    void notifyAccessible(const GraphicControl& control, QAccessible::Event event);

private:
    void resizeClientArea();

    std::unique_ptr<SurfaceBackdrop> backdrop_;
    std::unique_ptr<FormWidget> widget_;
    FocusRing* focusRing_;  // a child of the widget, which deletes it
    std::vector<GraphicControl*> graphics_;
    std::vector<Control*> controls_;
    std::map<const GraphicControl*, QAccessible::Id> accessibleIds_;
    MouseDownHandler mouseDown_;
    std::vector<std::function<void()>> afterFirstFrame_;
    bool firstFrameShown_ = false;
    QFont font_;
    float width_ = 0;
    float height_ = 0;
    int extraWidth_ = 0;  // logical pixels added for a text
    int scaleMode_ = kScaleTwips;
};

}  // namespace ormis::toolkit
