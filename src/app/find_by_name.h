// Find by name: Ctrl+F or F3 opens the finder under the marking line; a name chosen there
// is set by the very clicks a user would make for it (the scheme button when the name
// belongs to the other scheme, then a press on the type dot and a click on its swatch,
// then the same for the letter), so the dots, the texts and the lookup end as those clicks
// leave them. Month and year stay as they are.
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
    // The clicks that compose name, then the focus on the type dot; false, with nothing
    // changed, for a name no marking composes.
    bool take(const std::string& name);

private:
    void pressDot(int palette);
    window::FindPopup& popup();

    Form1& form_;
    std::unique_ptr<QShortcut> ctrlF_;
    std::unique_ptr<QShortcut> f3_;
    // Made when first opened, with the names the database holds read then.
    std::unique_ptr<window::FindPopup> popup_;
};

}  // namespace ormis::app
