// Find by name: Ctrl+F or F3 opens the finder under the marking line; what is taken there
// goes to the session's find, which makes the very clicks a user would make for the name
// and leaves the focus on the type dot.
#pragma once

#include <QtGlobal>

#include <memory>
#include <string>

QT_BEGIN_NAMESPACE
class QShortcut;
QT_END_NAMESPACE

namespace ormis::window {
class FindPopup;
}

namespace ormis::app {

class Form1;

class FindByName {
public:
    // Hooks the keys to the form's window and tells of them in the marking line's tooltip.
    explicit FindByName(Form1& form);
    ~FindByName();
    FindByName(const FindByName&) = delete;
    FindByName& operator=(const FindByName&) = delete;

    void open();

private:
    window::FindPopup& popup();

    Form1& form_;
    std::unique_ptr<QShortcut> ctrlF_;
    std::unique_ptr<QShortcut> f3_;
    // Made when first opened, with the names the database holds read then.
    std::unique_ptr<window::FindPopup> popup_;
};

}  // namespace ormis::app
