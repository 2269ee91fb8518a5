#include "app/find_by_name.h"

#include "app/form1.h"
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
        popup_ = std::make_unique<window::FindPopup>(&form_.widget(), [this](const std::string& text) {
            switch (form_.session.find(text).verdict) {
            case session::FindResult::Verdict::chosen: return window::FindPopup::Taken::chosen;
            case session::FindResult::Verdict::several: return window::FindPopup::Taken::several;
            case session::FindResult::Verdict::none: break;
            }
            return window::FindPopup::Taken::none;
        });
        popup_->setCompletion(form_.session.completion());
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

}  // namespace ormis::app
