#include "app/window_guide.h"

#include "app/form1.h"
#include "marking/spoken_letters.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "session/marking_words.h"
#include "toolkit/accessibility/announcement_label.h"
#include "toolkit/twips.h"
#include "window/help_window.h"
#include "window/hit_test.h"
#include "window/shown_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace ormis::app {
namespace {

QString said(const char* text) { return QCoreApplication::translate("WindowGuide", text); }

QString roleAndColour(int i)
{
    return window::shownWord(marking::tooltip(i)) + QStringLiteral(" — ") + window::shownMeaning(i);
}

}  // namespace

QString swatchTip(int i) { return roleAndColour(i); }

QString swatchDescription(int i)
{
    // For the translators: the words the core puts around a swatch's meaning.
    [[maybe_unused]] static constexpr const char* kWords[] = {QT_TRANSLATE_NOOP("Spoken", "группа"),
                                                              QT_TRANSLATE_NOOP("WindowGuide", "%1 из %2")};
    return QString::fromStdString(session::MarkingWords(window::shownWords()).swatchDescription(i));
}

QString dotTip(const Form1& form, int k)
{
    const int p = marking::paletteOfDot(k);
    if (p < 0)
        return {};
    const int i = form.session.chosen(p);
    if (marking::palette(i) != p)
        return {};
    return window::shownWord(marking::paletteRole(p)) + QStringLiteral(": ") + roleAndColour(i) + QStringLiteral(". ") +
           said(QT_TRANSLATE_NOOP("WindowGuide", "Нажмите, чтобы выбрать цвет."));
}

QString schemeTip(int sn)
{
    return sn == 4 ? said(QT_TRANSLATE_NOOP("WindowGuide", "Схема из четырёх точек: тип, группа, месяц и год. "
                                                           "Нажмите, чтобы перейти к двум точкам."))
                   : said(QT_TRANSLATE_NOOP("WindowGuide", "Схема из двух точек: тип и группа. "
                                                           "Нажмите, чтобы перейти к четырём точкам."));
}

QString keysHint()
{
    return said(QT_TRANSLATE_NOOP("WindowGuide", "Ctrl+F или F3 — поиск по обозначению, Ctrl+C — копировать ответ, "
                                                 "F1 — справка."));
}

WindowGuide::WindowGuide(Form1& form) : form_(form)
{
    window::Form1Controls& ui = form_.controls();
    QWidget* window = ui.form.widget();
    surface_ = &ui.form;
    scheme_ = ui.sw.button();
    auto* f1 = new QShortcut(QKeySequence::HelpContents, window);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, this, [this] { showHelp(); });
    window->setAccessibleDescription(keysHint());
    // The pointer changes over the dots, which are painted, so the surface follows it.
    window->setMouseTracking(true);
    window->installEventFilter(this);
    ui.sw.button()->installEventFilter(this);
    ui.sw.button()->setCursor(Qt::PointingHandCursor);
    // A screen reader is told the scheme a press on the button switched to: it does not read
    // the button's new caption (the toolkit's news of a changed name is lost on the way).
    // Switches a find makes are told by the dot it leaves the focus on.
    schemeNews_ = new toolkit::AnnouncementLabel(window);
    schemeNews_->setGeometry(0, 0, 0, 0);
    schemeNews_->hide();
    QObject::connect(ui.sw.button(), &QPushButton::clicked, this, [this] {
        schemeNews_->say(said(QT_TRANSLATE_NOOP("WindowGuide", "Схема: %1")).arg(scheme_->text()), true);
    });
    refreshTips();
}

WindowGuide::~WindowGuide() = default;

void WindowGuide::refreshTips()
{
    window::Form1Controls& ui = form_.controls();
    for (const marking::Palette& palette : marking::kPalettes)
        ui.shape(palette.dot).setToolTipText(dotTip(form_, palette.dot));
    ui.sw.button()->setToolTip(schemeTip(form_.session.marking.sn));
}

void WindowGuide::refreshDotTip(int k) { form_.controls().shape(k).setToolTipText(dotTip(form_, k)); }

void WindowGuide::dressSwatches()
{
    window::Form1Controls& ui = form_.controls();
    for (int i = 0; i < marking::kSwatchCount; ++i) {
        ui.cv(i).setToolTipText(swatchTip(i));
        ui.cv(i).widget()->setAccessibleDescription(swatchDescription(i));
        ui.cv(i).widget()->setCursor(Qt::PointingHandCursor);
    }
}

window::HelpWindow& WindowGuide::help()
{
    if (!help_)
        help_ = std::make_unique<window::HelpWindow>(
            &form_.widget(), QStringLiteral(ORMIS_VERSION),
            QString::fromStdString(form_.session.databaseFile().string()));
    return *help_;
}

void WindowGuide::showHelp() { help().showPage(window::HelpWindow::Page::help); }

void WindowGuide::showAbout() { help().showPage(window::HelpWindow::Page::about); }

bool WindowGuide::overDot(double x, double y) const
{
    for (const marking::Palette& palette : marking::kPalettes)
        if (form_.session.dotVisible(palette.dot) && window::insideDot(form_.session.el, palette.dot, x, y))
            return true;
    return false;
}

// Asks nothing of the form that would make its palettes: events come before the first frame.
bool WindowGuide::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scheme_) {
        // Enter presses the button as Space does.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                scheme_->click();
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        const bool hand = overDot(toolkit::pixelsToTwips(at.x()), toolkit::pixelsToTwips(at.y()));
        surface_->setSurfaceCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor, at);
    }
    return false;
}

}  // namespace ormis::app
