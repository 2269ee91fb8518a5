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

private:
    ShapeFocusStop* stop_;
};

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBoxWidget* box);

    QAccessible::Role role() const override;
    // A box grouped in a pane (picture_box.h) has the pane for parent; the pane its members.
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    PictureBoxWidget* box_;
};

}  // namespace ormis::toolkit
