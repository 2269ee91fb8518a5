// A push button with a caption and a Click event.
#pragma once

#include "toolkit/windowed_control.h"

#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QFont;
class QPushButton;
QT_END_NAMESPACE

namespace ormis::toolkit {

class CommandButton : public WindowedControl {
public:
    explicit CommandButton(Form& form, int index = -1);

    QString caption() const;
    void setCaption(const QString& caption);
    void setFont(const QFont& font);
    void setClickHandler(std::function<void()> handler) { click_ = std::move(handler); }

    QPushButton* button() const;

private:
    std::function<void()> click_;
};

}  // namespace ormis::toolkit
