// The pointer over picture boxes that leave it to the form: a container and the boxes inside it,
// such as a palette's panel and its swatches. When Qt hides a widget, it makes up a leave event for
// the widget last under the pointer and asks the window system where the pointer is, a round trip
// to the server: at every palette closed by a press on its swatch. So those boxes are transparent
// for the mouse, the widget under the pointer is always the surface, which never hides, and the
// surface hands on what the boxes would have had:
//   - presses, releases and double clicks, to the box pressed until the last button is up again
//     (Qt's own implicit grab), at the box's own coordinates;
//   - the box's tooltip, shown while the pointer stays on it;
//   - the box's cursor, while the pointer is over it.
// A windowed control beneath such a box would take the pointer itself; none lies beneath them.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QHelpEvent;
class QMouseEvent;
QT_END_NAMESPACE

namespace ormis::toolkit {

class PictureBoxWidget;

class PointerRouter {
public:
    explicit PointerRouter(QWidget& surface) : surface_(surface) {}

    // A box lets the surface take its pointer from now on.
    void take(PictureBoxWidget& box);

    // The widget a press of the surface goes to: the box there, or the one a press still held went
    // to; the surface itself where there is none.
    QWidget* receiverOf(const QMouseEvent& press) const;

    // A press, double click or release of the surface: true when a box had it.
    bool press(QMouseEvent& event);
    bool release(QMouseEvent& event);
    // The tooltip of the box under the pointer: true when one was shown.
    bool toolTip(const QHelpEvent& event) const;
    // The pointer moved over the surface.
    void moved(const QPointF& pos);
    // A box was shown or hidden: the cursor follows where the pointer rests.
    void boxesChanged();
    // The cursor the program wants on the surface with the pointer at pos, where no box there
    // shows its own. The box's and the surface's are settled in one step: set on the surface
    // first, the surface's would reach the window system and then give way to the box's.
    void setSurfaceCursor(Qt::CursorShape shape, const QPointF& pos);

    // Shows a widget of the surface. Qt makes up an enter event for a child shown under the pointer
    // and asks the window system where the pointer is, a round trip to the server at every palette
    // opened, though the pointer can never enter a box that leaves it to the surface. Qt sends no
    // such event while another widget holds the mouse grab, so while a box and everything inside it
    // are shown, a stand-in that never appears holds it: it has no window, so the window system is
    // not told. Any other widget, or a real grab held, is shown as Qt does.
    void show(QWidget& widget);

private:
    QWidget* boxAt(const QPointF& pos) const;
    void forward(QWidget& box, QMouseEvent& event);
    void showCursorAt(const QPointF& pos);

    QWidget& surface_;
    std::unique_ptr<QWidget> grabStandIn_;  // made at the first show it serves
    bool holding_ = false;      // a button is down since a press of the surface
    QPointer<QWidget> held_;    // the box that press went to; none for the surface
    bool forwarding_ = false;   // an event the surface handed on comes back to it
    QPointF last_;              // where the pointer was last seen
    bool boxCursor_ = false;    // a box's cursor is shown
    std::optional<Qt::CursorShape> surfaceShape_;  // the program's, once it has set one
};

}  // namespace ormis::toolkit
