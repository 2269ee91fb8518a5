#include "app/find_by_name.h"

#include "app/form1.h"
#include "lookup/recorded_names.h"
#include "marking/composed_names.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"
#include "window/find_popup.h"

#include <QCoreApplication>
#include <QShortcut>

namespace ormis::app {

FindByName::FindByName(Form1& form) : form_(form)
{
    QWidget* window = &form_.widget();
    ctrlF_ = std::make_unique<QShortcut>(QKeySequence(Qt::CTRL | Qt::Key_F), window, [this] { open(); });
    f3_ = std::make_unique<QShortcut>(QKeySequence(Qt::Key_F3), window, [this] { open(); });
    form_.controls().transistor.setToolTipText(QCoreApplication::translate("FindByName", ormis::window::kMarkingLineTip));
}

FindByName::~FindByName() = default;

window::FindPopup& FindByName::popup()
{
    if (!popup_) {
        popup_ = std::make_unique<window::FindPopup>(&form_.widget(), [this](const std::string& name) { take(name); });
        // Without the names the list marks none; the lookup reports its own errors when it runs.
        std::set<std::string> recorded;
        if (form_.db)
            if (auto names = lookup::recordedNames(*form_.db))
                recorded = std::move(*names);
        popup_->setCompletion(marking::NameCompletion(recorded));
    }
    return *popup_;
}

void FindByName::open()
{
    const toolkit::Label& line = form_.controls().transistor;
    QWidget& window = form_.widget();
    const QRectF rect = line.pixelRect(window.devicePixelRatioF());
    popup().popUpUnder(QRect(rect.topLeft().toPoint(), rect.size().toSize()));
}

bool FindByName::take(const std::string& name)
{
    const auto marking = marking::markingOf(name);
    if (!marking)
        return false;
    if (form_.marking.sn != marking->scheme)
        form_.sw_Click();
    pressDot(marking->typePalette);
    form_.cv_Click(marking->type);
    pressDot(marking->letterPalette);
    form_.cv_Click(marking->letter);
    // The keyboard goes on from the type dot, which a screen reader then reads with the name found.
    form_.focusDot(marking->typePalette);
    return true;
}

// A left press at the centre of the palette's dot, as the mouse makes it: the scheme's hit
// test opens that palette and closes the others.
void FindByName::pressDot(int palette) { form_.controls().shape(marking::kPalettes[palette].dot).press(); }

}  // namespace ormis::app
