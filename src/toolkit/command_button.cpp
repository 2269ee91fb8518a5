#include "toolkit/command_button.h"

#include "toolkit/fonts.h"
#include "toolkit/form.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ormis::toolkit {

CommandButton::CommandButton(Form& form, int index)
    : WindowedControl(form, index, new QPushButton, LayerPlacement::front), font_(form.font())
{
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (click_)
            click_();
    });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

QString CommandButton::caption() const { return button()->text(); }

void CommandButton::setCaption(const QString& caption)
{
    button()->setText(caption);
    fitText();
}

void CommandButton::setFont(const QFont& font)
{
    font_ = font;
    button()->setFont(font);
    fitText();
}

void CommandButton::geometryChanged()
{
    WindowedControl::geometryChanged();
    fitText();
}

// The style draws the caption inside the button's contents and cuts it at their edges.
void CommandButton::fitText()
{
    QPushButton* b = button();
    QStyleOptionButton option;
    option.initFrom(b);
    option.rect = b->rect();
    const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    const QString text = b->text();
    const QFont fitted = room <= 0 || text.isEmpty() ? font_ : fittedFont(font_, [&](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(text) <= room;
    });
    if (b->font() != fitted)
        b->setFont(fitted);
}

}  // namespace ormis::toolkit
