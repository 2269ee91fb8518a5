#include "toolkit/text_box_widget_p.h"

#include <QFocusEvent>

namespace ormis::toolkit {

// QLineEdit selects everything on a Tab or Backtab focus; any other reason leaves the cursor.
void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
}

}  // namespace ormis::toolkit
