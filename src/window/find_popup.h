// The finder: a small framed box laid over the window, with a field for a transistor's name,
// the composable names that begin with what is typed (those with a record first, marked),
// and a line for the keys or a message. It knows names only: the text taken is handed to its
// owner, which chooses the name, sets the marking and places the focus, and the box closes. Esc, a press
// outside it, or the focus leaving it closes it and changes nothing; Esc and the press give
// the focus back to where it was.
//
// It is a child of the window, not a popup of its own: a screen reader (Orca 43 with Qt 6.4)
// takes a popup for the main window activated anew, reads its title over the field and
// stops following the focus and the typing there.
//
// Keys: typing filters; Enter takes the name typed, or the only name it begins; Down goes
// into the list, where Enter or a click takes the name under the cursor and Up from the first
// row, or typing, goes back to the field.
#pragma once

#include "marking/spoken_marking.h"
#include "marking/typed_name.h"
#include "window/finder_texts.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <string>

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
QT_END_NAMESPACE

namespace ormis::toolkit {
class AnnouncementLabel;
}

namespace ormis::window {

// One of the finder's texts (window/finder_texts.h) in the interface language.
QString finderText(const char* text);

class FindPopup final : public QFrame {
public:
    // What the owner made of a text taken: a name chosen, or none for one of the two reasons.
    enum class Taken { chosen, several, none };
    // Given the text typed (Enter) or the name of a row (a click, Enter in the list); the owner
    // sets the marking and places the focus for a name chosen.
    using TakeHandler = std::function<Taken(const std::string& text)>;

    // window: the main window, inside which the finder opens.
    FindPopup(QWidget* window, TakeHandler take);
    ~FindPopup() override;

    void setCompletion(marking::NameCompletion completion);
    // Opens with an empty field just under anchor (the window's logical pixels), left
    // edges aligned, or just above it where the window ends below.
    void popUpUnder(const QRect& anchor);

    QLineEdit& field() const { return *field_; }
    QListWidget& list() const { return *list_; }
    // The hint, or the message shown in its place.
    QLabel& note() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refill();
    void takeTyped();
    void take(const QListWidgetItem* item);
    void takeText(const std::string& text);
    // Closes without choosing, the focus back where it was before the finder opened.
    void dismiss();
    // The hint, or a message (announced when `announce`).
    void showNote(const QString& text, bool isMessage, bool announce);
    bool keyPressed(QObject* watched, const QKeyEvent& key);
    // The list's cursor on row, read out as the focus there.
    void focusRow(int row);

    TakeHandler take_;
    marking::NameCompletion completion_;
    QLineEdit* field_;
    QListWidget* list_;
    QLabel* hint_;
    toolkit::AnnouncementLabel* message_;
    QPointer<QWidget> returnFocus_;
};

}  // namespace ormis::window
