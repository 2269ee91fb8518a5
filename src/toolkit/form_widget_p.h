// The top-level widget behind Form: a fixed frame with minimize and close only, centred
// when first shown, painting the form's shapes and labels.
#pragma once

#include "toolkit/pointer_router_p.h"

#include <QWidget>

namespace ormis::toolkit {

class Form;

class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form);

    Form& form() const { return form_; }

    void setVisible(bool visible) override;

    // Outer size in whole logical pixels, for centring.
    void setOuterPixels(QSize outer) { outer_ = outer; }

    // The pointer over the picture boxes that leave it to the surface.
    PointerRouter& pointer() { return pointer_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void centreOnScreen();

    Form& form_;
    PointerRouter pointer_{*this};
    QSize outer_;
    bool placed_ = false;
    bool painted_ = false;
};

}  // namespace ormis::toolkit
