#include "app/forgiving_palettes.h"

#include "app/form1.h"
#include "marking/swatch_table.h"
#include "window/find_popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ormis::app {
namespace {

bool insideFinder(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (dynamic_cast<const window::FindPopup*>(w))
            return true;
    return false;
}

}  // namespace

ForgivingPalettes::ForgivingPalettes(Form1& form) : form_(form) { qApp->installEventFilter(this); }

ForgivingPalettes::~ForgivingPalettes()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ForgivingPalettes::inPalette(const QWidget* widget, int p) const
{
    window::Form1Controls& ui = form_.controls();
    if (widget == ui.pal(p).widget())
        return true;
    for (int i = marking::kPalettes[p].first; i <= marking::kPalettes[p].last; ++i)
        if (widget == ui.cv(i).widget())
            return true;
    return false;
}

void ForgivingPalettes::dismiss(int p)
{
    if (inPalette(QApplication::focusWidget(), p))
        form_.focusDot(p);
    form_.session.escape(p);
}

bool ForgivingPalettes::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (delivering_ || (!press && event->type() != QEvent::KeyPress))
        return false;
    // An open palette means the palettes are made: asking for the window then makes nothing.
    const int p = form_.session.openPalette();
    if (p < 0)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &form_.widget())
        return false;
    if (!press) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || insideFinder(widget))
            return false;
        dismiss(p);
        return true;
    }
    // The surface hands a press over a palette's panel or swatch on to it.
    QWidget* receiver =
        widget == &form_.widget() ? form_.controls().form.pressReceiver(*static_cast<QMouseEvent*>(event)) : widget;
    if (inPalette(receiver, p))
        return false;
    // The press does what it always did (a dot opens its palette, the scheme button switches);
    // a palette it left open is closed after it.
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    if (form_.session.isOpen(p))
        dismiss(p);
    event->accept();
    return true;
}

}  // namespace ormis::app
