// The form as screen readers meet it: a window whose children are its widgets and the
// labels painted on its surface, in reading order (top to bottom, then left to right),
// so the tree follows what is drawn.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace ormis::toolkit {

class FormWidget;

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWidget* widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    std::vector<QAccessibleInterface*> children() const;

    FormWidget* form_;
};

}  // namespace ormis::toolkit
