#include "toolkit/accessibility/label_accessible_p.h"

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/screen_rect_p.h"

#include <QFontMetricsF>
#include <QWidget>

namespace ormis::toolkit {
namespace {

QWidget* surfaceOf(const Label& label) { return label.form().widget(); }

}  // namespace

QWindow* LabelAccessible::window() const { return surfaceOf(label_)->windowHandle(); }

QAccessibleInterface* LabelAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(surfaceOf(label_));
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return label_.caption();
    case QAccessible::Description: return label_.toolTipText();
    default: return {};
    }
}

QRect LabelAccessible::rect() const { return onScreen(*surfaceOf(label_), label_.pixelRect(1.0)); }

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !label_.visible() || !surfaceOf(label_)->isVisible();
    return s;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
}

QString LabelAccessible::plainText() const { return label_.caption(); }

QRect LabelAccessible::characterRect(int offset) const
{
    const QString caption = label_.caption();
    if (offset < 0 || offset >= caption.size())
        return {};
    const QFontMetricsF metrics(label_.font());
    const QRectF text = label_.textRect(1.0);
    const double x = text.left() + metrics.horizontalAdvance(caption.left(offset));
    return onScreen(*surfaceOf(label_),
                    QRectF(x, text.top(), metrics.horizontalAdvance(caption.mid(offset, 1)), text.height()));
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point))
            return i;
    return -1;
}

}  // namespace ormis::toolkit
