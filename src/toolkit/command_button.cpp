#include "toolkit/command_button.h"

#include <QPushButton>

namespace ormis::toolkit {

CommandButton::CommandButton(Form& form, int index)
    : WindowedControl(form, index, new QPushButton, LayerPlacement::front)
{
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (click_)
            click_();
    });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

QString CommandButton::caption() const { return button()->text(); }

void CommandButton::setCaption(const QString& caption) { button()->setText(caption); }

void CommandButton::setFont(const QFont& font) { button()->setFont(font); }

}  // namespace ormis::toolkit
