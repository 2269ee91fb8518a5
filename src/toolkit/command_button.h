// A push button with a caption and a Click event.
#pragma once

#include "toolkit/windowed_control.h"

#include <QFont>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QPushButton;
QT_END_NAMESPACE

namespace ormis::toolkit {

class CommandButton : public WindowedControl {
public:
    explicit CommandButton(Form& form, int index = -1);

    QString caption() const;
    void setCaption(const QString& caption);
    // The font as set; the caption is shown in a smaller size of it where it would be cut.
    void setFont(const QFont& font);
    QFont font() const { return font_; }
    void setClickHandler(std::function<void()> handler) { click_ = std::move(handler); }

    QPushButton* button() const;

protected:
    void geometryChanged() override;

private:
    void fitText();

    std::function<void()> click_;
    QFont font_;
};

}  // namespace ormis::toolkit
