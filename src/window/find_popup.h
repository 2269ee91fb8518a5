// The finder: a small frameless popup with a field for a transistor's name, the composable
// names that begin with what is typed (those with a record first, marked), and a line for
// the keys or a message. It knows names only: a name chosen is handed to its owner, which
// sets the marking, and the popup closes. Esc, or a press outside, closes it and changes
// nothing.
//
// Keys: typing filters; Enter takes the name typed, or the only name it begins; Down goes
// into the list, where Enter or a click takes the name under the cursor and Up from the first
// row, or typing, goes back to the field.
#pragma once

#include "marking/typed_name.h"
#include "window/finder_texts.h"

#include <QFrame>

#include <functional>
#include <string>

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
QT_END_NAMESPACE

namespace ormis::window {

// One of the finder's texts (window/finder_texts.h) in the interface language.
QString finderText(const char* text);

class FindPopup final : public QFrame {
public:
    using ChosenHandler = std::function<void(const std::string& name)>;

    // window: the main window, over which the popup opens.
    FindPopup(QWidget* window, ChosenHandler chosen);
    ~FindPopup() override;

    void setCompletion(marking::NameCompletion completion);
    // Opens with an empty field just under anchor (global logical pixels), left edges
    // aligned, or just above it where the screen ends below.
    void popUpUnder(const QRect& anchor);

    QLineEdit& field() const { return *field_; }
    QListWidget& list() const { return *list_; }
    QLabel& note() const { return *note_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refill();
    void takeTyped();
    void take(const QListWidgetItem* item);
    void showNote(const QString& text, bool isMessage);

    ChosenHandler chosen_;
    marking::NameCompletion completion_;
    QLineEdit* field_;
    QListWidget* list_;
    QLabel* note_;
};

}  // namespace ormis::window
