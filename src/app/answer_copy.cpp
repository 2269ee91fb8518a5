#include "app/answer_copy.h"

#include "app/form1.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <memory>

namespace ormis::app {
namespace {

QString said(const char* text) { return QCoreApplication::translate("AnswerCopy", text); }

}  // namespace

QString answerText(Form1& form)
{
    const window::Form1Controls& ui = form.controls();
    QStringList lines{ui.transistor.caption(), ui.structure.caption(), ui.text1.caption()};
    for (const toolkit::TextBox* box : {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7})
        lines << box->text();
    // The heading's tooltip: the record's remark and the sites of its sources.
    lines << ui.text1.toolTipText().split(u'\n');
    lines.removeAll(QString());
    return lines.join(u'\n') + u'\n';
}

AnswerCopy::AnswerCopy(Form1& form, std::function<void()> help, std::function<void()> about)
    : form_(form), help_(std::move(help)), about_(std::move(about))
{
    QWidget* window = &form_.widget();
    copyAction_ = new QAction(said(QT_TRANSLATE_NOOP("AnswerCopy", "Копировать ответ")), window);
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copyAction_, &QAction::triggered, this, [this] { copy(); });
    window->addAction(copyAction_);
    window->installEventFilter(this);
    // A line keeps Ctrl+C for a selection of its own; without one the shortcut copies the answer.
    window::Form1Controls& ui = form_.controls();
    for (toolkit::TextBox* box : {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7}) {
        box->lineEdit()->installEventFilter(this);
        box->lineEdit()->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

AnswerCopy::~AnswerCopy() = default;

void AnswerCopy::copy() { QGuiApplication::clipboard()->setText(answerText(form_)); }

void AnswerCopy::showMenu(QWidget* over, const QPoint& globalPos)
{
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(over)) {
        menu.reset(line->createStandardContextMenu());
        menu->addSeparator();
    } else {
        menu = std::make_unique<QMenu>(over);
    }
    menu->addAction(copyAction_);
    menu->addSeparator();
    QAction* help = menu->addAction(said(QT_TRANSLATE_NOOP("AnswerCopy", "Справка")), help_);
    help->setShortcut(QKeySequence::HelpContents);
    menu->addAction(said(QT_TRANSLATE_NOOP("AnswerCopy", "О программе")), about_);
    menu->exec(globalPos);
}

bool AnswerCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* line = qobject_cast<QLineEdit*>(watched);
        // Left unaccepted, the window's shortcut takes the key.
        return line && key->matches(QKeySequence::Copy) && !line->hasSelectedText();
    }
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    auto* over = qobject_cast<QWidget*>(watched);
    // A right press on the package or the window's ground is a press as any other (it opens a
    // dot's palette); the menu belongs to the answer's texts, and to the menu key anywhere.
    if (menuEvent->reason() == QContextMenuEvent::Mouse && !qobject_cast<QLineEdit*>(over)) {
        const toolkit::GraphicControl* under = form_.controls().form.graphicAt(menuEvent->pos());
        if (!dynamic_cast<const toolkit::Label*>(under))
            return false;
    }
    showMenu(over, menuEvent->globalPos());
    return true;
}

}  // namespace ormis::app
