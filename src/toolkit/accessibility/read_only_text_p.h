// The text side of an accessible object whose text a reader can only read: the whole of
// plainText(), nothing selectable, no cursor, no attributes. The object says where each
// character is drawn.
#pragma once

#include <QAccessibleInterface>

namespace ormis::toolkit {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString plainText() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(plainText().size()); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace ormis::toolkit
