// A painted label as screen readers meet it: static text whose name and text are the
// caption, its tooltip as description, at the place the caption is drawn. The label has
// no widget of its own; the form's accessible object lists it among its children.
#pragma once

#include "toolkit/accessibility/read_only_text_p.h"

#include <QAccessibleInterface>

namespace ormis::toolkit {

class Label;

class LabelAccessible : public QAccessibleInterface, public ReadOnlyText {
public:
    explicit LabelAccessible(const Label& label) : label_(label) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    using ReadOnlyText::text;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The caption as text, each character where it is drawn.
    QString plainText() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    const Label& label() const { return label_; }

private:
    const Label& label_;
};

}  // namespace ormis::toolkit
