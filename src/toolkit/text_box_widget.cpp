#include "toolkit/text_box_widget_p.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>


namespace ormis::toolkit {

// QLineEdit selects everything on a Tab or Backtab focus; any other reason leaves the cursor.
void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
}

TextBoxWidget::TextLine TextBoxWidget::textLine() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // Where QLineEdit lays its line: the style's contents, less the text margins and its own
    // two pixels on either side.
    constexpr int kLineEditMargin = 2;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return {contents.left() + kLineEditMargin, contents.left() + contents.width() - kLineEditMargin};
}

}  // namespace ormis::toolkit
