// The answer taken away: Ctrl+C anywhere in the window (but in the finder's field, or in a
// line with text selected, which copy their own text) puts the whole answer on the clipboard
// as plain text in the interface language: the marking line (the name, and the date in four
// dots), the structure, the heading, the six lines and what the record says of its sources.
// The window's context menu offers the same, and the help and the About of the tool.
//
//     КТ502Г
//     структура p-n-p
//     Параметры транзистора КТ502Г
//     Uke= 40 В
//     ...
//     Справочный лист radiolibrary.ru. ...
//     Источник: radiolibrary.ru
#pragma once

#include <QObject>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QAction;
class QPoint;
class QWidget;
QT_END_NAMESPACE

namespace ormis::app {

class Form1;

// The answer the window shows, as the clipboard gets it, one text to a line, none empty.
QString answerText(Form1& form);

class AnswerCopy final : public QObject {
public:
    // help and about open the help window on its two pages.
    AnswerCopy(Form1& form, std::function<void()> help, std::function<void()> about);
    ~AnswerCopy() override;
    AnswerCopy(const AnswerCopy&) = delete;
    AnswerCopy& operator=(const AnswerCopy&) = delete;

    void copy();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(QWidget* over, const QPoint& globalPos);

    Form1& form_;
    std::function<void()> help_;
    std::function<void()> about_;
    QAction* copyAction_;
};

}  // namespace ormis::app
