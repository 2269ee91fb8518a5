#include "first_need.h"

#include <QCoreApplication>
#include <QEvent>

namespace ormis::app {

void FirstNeed::arm(QWidget& window)
{
    if (armed_)
        return;
    armed_ = true;
    window_ = &window;
    // Watched at the application, so the key reaches no widget before the work is done.
    QCoreApplication::instance()->installEventFilter(this);
}

void FirstNeed::run()
{
    if (!armed_ || done_)
        return;
    done_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    work_();
}

bool FirstNeed::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && window_ && widget->window() == window_)
            run();
        break;
    default: break;
    }
    return false;
}

}  // namespace ormis::app
