#include "toolkit/form_widget_p.h"

#include "toolkit/form.h"
#include "toolkit/graphic_control.h"
#include "toolkit/surface_backdrop_p.h"
#include "toolkit/tooltip_text_p.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace ormis::toolkit {

// A plain window, so it keeps its task-bar entry: on Linux desktops a minimized window
// without one cannot be brought back.
FormWidget::FormWidget(Form& form)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form)
{}

void FormWidget::setVisible(bool visible)
{
    // Placed by the program itself, so the window is centred also where no window manager
    // would place it.
    if (visible && !placed_) {
        centreOnScreen();
        placed_ = true;
    }
    QWidget::setVisible(visible);
}

void FormWidget::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = outer_.isValid() ? outer_ : size();
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

// Shapes and labels have no widget of their own, so their tooltips are shown from here:
// the one of the topmost control under the pointer, none where that control has none. Boxes
// that leave the pointer to the surface come first, as they lie above it.
bool FormWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (pointer_.toolTip(*help))
        return true;
    const GraphicControl* control = form_.graphicAt(help->pos());
    if (control && !control->toolTipText().isEmpty())
        QToolTip::showText(help->globalPos(), wrappedForTooltip(control->toolTipText()), this);
    else
        QToolTip::hideText();
    return true;
}

void FormWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    form_.backdrop().paint(painter, event->region(), form_.graphics(), *this);
    // The frame is flushed to the window system once painting returns; what waited for it runs
    // from the event loop after that.
    if (!painted_ && isVisible()) {
        painted_ = true;
        QTimer::singleShot(0, this, [this] { form_.firstFrameShown(); });
    }
}

// A double click is a press, as QWidget has it.
void FormWidget::mousePressEvent(QMouseEvent* event)
{
    if (pointer_.press(*event))
        return;
    event->accept();
    form_.pressSurface(event->button(), event->modifiers(), event->position());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pointer_.release(*event))
        QWidget::mouseReleaseEvent(event);
}

void FormWidget::mouseMoveEvent(QMouseEvent* event)
{
    pointer_.moved(event->position());
    QWidget::mouseMoveEvent(event);
}

}  // namespace ormis::toolkit
