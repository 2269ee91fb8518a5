#include "window/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ormis::window {
namespace {

QString said(const char* text) { return QCoreApplication::translate("HelpWindow", text); }

QString paragraphs(std::initializer_list<QString> parts)
{
    QString html;
    for (const QString& part : parts)
        html += part.startsWith(u'<') ? part : QStringLiteral("<p>") + part + QStringLiteral("</p>");
    return html;
}

QString heading(const char* text) { return QStringLiteral("<h3>") + said(text) + QStringLiteral("</h3>"); }

}  // namespace

QString helpText()
{
    return paragraphs({
        heading(QT_TRANSLATE_NOOP("HelpWindow", "Как читать точки")),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "Две точки («2-точки»): круглая точка на корпусе даёт тип, овальная на скруглённой "
                               "верхушке — букву группы. Четыре точки («4-точки», кнопка переключает схемы): слева "
                               "вверху тип, справа вверху группа, слева внизу месяц, справа внизу год выпуска.")),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "Нажмите на точку: откроется её палитра. Подсказка цвета говорит, что он значит; "
                               "щелчок выбирает его. Esc или нажатие вне палитры закрывает её без выбора. Под "
                               "корпусом — обозначение (и дата), справа — параметры из базы и структура "
                               "транзистора (n-p-n или p-n-p).")),
        heading(QT_TRANSLATE_NOOP("HelpWindow", "Клавиши")),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "<ul><li>Tab, Shift+Tab — точки, кнопка схемы, строки параметров;</li>"
                               "<li>Пробел или Enter на точке — открыть палитру, на цвете — выбрать его, на кнопке "
                               "— сменить схему;</li>"
                               "<li>стрелки — по палитре, Home и End — к первому и последнему цвету, Esc — "
                               "закрыть палитру;</li>"
                               "<li>Ctrl+F или F3 — поиск по обозначению;</li>"
                               "<li>Ctrl+C — копировать весь ответ;</li>"
                               "<li>F1 — эта справка.</li></ul>")),
        heading(QT_TRANSLATE_NOOP("HelpWindow", "Поиск по обозначению")),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "Ctrl+F или F3 открывает поле над строкой обозначения. Наберите обозначение "
                               "кириллицей или латиницей (kt3107b); список предлагает подходящие, сначала те, что "
                               "есть в базе. Enter берёт набранное, стрелка вниз ведёт в список; окно ставит точки "
                               "в цвета этого транзистора. Esc закрывает поле.")),
    });
}

QString aboutText(const QString& version, const QString& database)
{
    return paragraphs({
        QStringLiteral("<h3>Ormis ") + version.toHtmlEscaped() + QStringLiteral("</h3>"),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "Определение советского транзистора в корпусе КТ-26 (TO-92) по цветным точкам.")),
        heading(QT_TRANSLATE_NOOP("HelpWindow", "Откуда данные")),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "Цветовой код — по таблицам маркировки КТ-26. Параметры взяты из справочных листов "
                               "и справочников, опубликованных в сети; у каждой записи свои источники, их "
                               "показывает подсказка заголовка. Пустая строка значит, что источники этой величины "
                               "не дают.")),
        said(QT_TRANSLATE_NOOP("HelpWindow", "База данных: %1")).arg(database.toHtmlEscaped()),
        heading(QT_TRANSLATE_NOOP("HelpWindow", "Лицензия")),
        said(QT_TRANSLATE_NOOP("HelpWindow",
                               "Свободная программа под лицензией MIT: её можно использовать, изменять и "
                               "распространять при сохранении уведомления об авторских правах. Без каких-либо "
                               "гарантий.")),
    });
}

HelpWindow::HelpWindow(QWidget* window, const QString& version, const QString& database)
    : QDialog(window), tabs_(new QTabWidget(this)), help_(new QTextBrowser), about_(new QTextBrowser)
{
    setWindowTitle(said(QT_TRANSLATE_NOOP("HelpWindow", "Справка Ormis")));
    help_->setHtml(helpText());
    about_->setHtml(aboutText(version, database));
    for (QTextBrowser* page : {help_, about_}) {
        page->setOpenLinks(false);
        // Read by the arrows, and by a screen reader, like a document.
        page->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    }
    help_->setAccessibleName(said(QT_TRANSLATE_NOOP("HelpWindow", "Справка")));
    about_->setAccessibleName(said(QT_TRANSLATE_NOOP("HelpWindow", "О программе")));
    tabs_->addTab(help_, help_->accessibleName());
    tabs_->addTab(about_, about_->accessibleName());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(said(QT_TRANSLATE_NOOP("HelpWindow", "Закрыть")));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    resize(540, 580);
}

void HelpWindow::showPage(Page page)
{
    tabs_->setCurrentWidget(&text(page));
    show();
    raise();
    activateWindow();
    text(page).setFocus(Qt::OtherFocusReason);
}

HelpWindow::Page HelpWindow::page() const { return tabs_->currentWidget() == about_ ? Page::about : Page::help; }

QTextBrowser& HelpWindow::text(Page page) const { return page == Page::about ? *about_ : *help_; }

}  // namespace ormis::window
