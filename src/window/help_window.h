// The tool's help, opened by F1: how to read the dots, the keys, the finder; and its About:
// the version, where the parameters come from, and the licence. One small window with a page
// for each, in the interface language; it is read as plain text by a screen reader.
#pragma once

#include <QDialog>
#include <QString>

QT_BEGIN_NAMESPACE
class QTabWidget;
class QTextBrowser;
QT_END_NAMESPACE

namespace ormis::window {

class HelpWindow final : public QDialog {
public:
    enum class Page { help, about };

    // window: the main window it belongs to; version as "2.0"; database: the file in use.
    HelpWindow(QWidget* window, const QString& version, const QString& database);

    // Shows the window on a page, in front, with the keyboard in that page's text.
    void showPage(Page page);
    Page page() const;
    QTextBrowser& text(Page page) const;

private:
    QTabWidget* tabs_;
    QTextBrowser* help_;
    QTextBrowser* about_;
};

// The two pages' texts, in the interface language.
QString helpText();
QString aboutText(const QString& version, const QString& database);

}  // namespace ormis::window
