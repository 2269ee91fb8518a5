// The accessible objects of the controls a user presses: a painted shape's keyboard stop
// (a button named by the shape, at the place the shape is drawn, pressed as a left press
// at its centre) and a picture box (a button when it has a click, else a plain pane).
#pragma once

#include <QAccessibleWidget>

namespace ormis::toolkit {

class PictureBoxWidget;
class ShapeFocusStop;

class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(ShapeFocusStop* stop);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ShapeFocusStop* stop_;
};

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBoxWidget* box);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    PictureBoxWidget* box_;
};

}  // namespace ormis::toolkit
