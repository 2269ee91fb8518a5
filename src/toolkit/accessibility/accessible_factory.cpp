#include "toolkit/accessibility/accessible_factory_p.h"

#include "toolkit/accessibility/announcement_label.h"
#include "toolkit/accessibility/control_accessible_p.h"
#include "toolkit/accessibility/form_accessible_p.h"
#include "toolkit/accessibility/shape_focus_stop_p.h"
#include "toolkit/accessibility/text_box_accessible_p.h"
#include "toolkit/form_widget_p.h"
#include "toolkit/picture_box_widget_p.h"
#include "toolkit/text_box_widget_p.h"

#include <QAccessible>

#include <mutex>

namespace ormis::toolkit {
namespace {

// Qt asks once for each class of the object's hierarchy; the first answer counts.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new FormAccessible(form);
    if (auto* stop = dynamic_cast<ShapeFocusStop*>(object))
        return new ShapeAccessible(stop);
    if (auto* box = dynamic_cast<PictureBoxWidget*>(object))
        return new PictureBoxAccessible(box);
    if (auto* label = dynamic_cast<AnnouncementLabel*>(object))
        return new AnnouncementAccessible(label);
    if (auto* line = dynamic_cast<TextBoxWidget*>(object))
        return new TextBoxAccessible(line);
    return nullptr;
}

}  // namespace

void installAccessibleFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleFor); });
}

}  // namespace ormis::toolkit
