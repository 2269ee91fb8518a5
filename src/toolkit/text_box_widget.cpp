#include "toolkit/text_box_widget_p.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ormis::toolkit {

// QLineEdit selects everything on a Tab or Backtab focus; any other reason leaves the cursor.
void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
}

int TextBoxWidget::textRoom(int clientWidth) const
{
    if (clientWidth <= 0)
        return 0;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // Where QLineEdit lays its line: the style's contents, less the text margins and its own
    // two pixels on either side.
    constexpr int kLineEditMargin = 2;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const int left = contents.left() + kLineEditMargin;
    const int right = std::min(contents.left() + contents.width() - kLineEditMargin, clientWidth - x());
    return std::max(right - left, 0);
}

}  // namespace ormis::toolkit
