// Renders the main window to a PNG, for the README and for looking at it by eye:
// as start-up leaves it, or after a few clicks made where a user would make them, or with
// the finder open (Ctrl+F) and a text typed into it; the finder lies inside the window.
//   ormis_render_window OUT.png [lang:en] [dot:K] [swatch:I] [scheme] [find:TEXT] [key:NAME] [tip:I] [help] [about] ...
// lang:en, first if given, draws the English window. tip:I rests the pointer on swatch I (its
// palette open) and draws the window with the tooltip shown; help draws the help window F1 opens, about its About page.
#include "app/form1.h"
#include "app/window_guide.h"
#include "typing.h"
#include "window/interface_language.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtTest/QTest>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kTwipsPerPixel = 15;

QPoint pixelAt(double x, double y)
{
    return QPoint(int(std::lround(x / kTwipsPerPixel)), int(std::lround(y / kTwipsPerPixel)));
}

// What the picture shows: the window, the window with a tooltip over it, or the help window.
enum class Shown { window, tooltip, help };
Shown shown = Shown::window;

bool act(ormis::app::Form1& form, const std::string& step)
{
    QWidget* surface = &form.widget();
    if (step.rfind("dot:", 0) == 0) {
        const int k = std::stoi(step.substr(4));
        QTest::mouseClick(surface->windowHandle(), Qt::LeftButton, {}, pixelAt(form.el.xel[k], form.el.yel[k]));
    } else if (step.rfind("swatch:", 0) == 0) {
        const auto& cv = form.controls().cv(std::stoi(step.substr(7)));
        QTest::mouseClick(surface->windowHandle(), Qt::LeftButton, {},
                          pixelAt(cv.left() + cv.width() / 2.0, cv.top() + cv.height() / 2.0));
    } else if (step == "scheme") {
        QPushButton* sw = form.controls().sw.button();
        QTest::mouseClick(sw, Qt::LeftButton, {}, sw->rect().center());
    } else if (step.rfind("find:", 0) == 0) {
        QTest::keyClick(surface->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QApplication::processEvents();
        if (QWidget* focus = QApplication::focusWidget())
            ormis::test::typeText(focus, QString::fromStdString(step.substr(5)));
    } else if (step.rfind("tip:", 0) == 0) {
        QWidget* swatch = form.controls().cv(std::stoi(step.substr(4))).widget();
        const QPoint centre = swatch->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, swatch->mapToGlobal(centre));
        QApplication::sendEvent(swatch, &help);
        shown = Shown::tooltip;
    } else if (step == "help") {
        QTest::keyClick(surface->windowHandle(), Qt::Key_F1);
        shown = Shown::help;
    } else if (step == "about") {
        form.guide().showAbout();
        shown = Shown::help;
    } else if (step.rfind("key:", 0) == 0) {
        // A key by its name, e.g. key:Down, key:Return, to whatever has the focus.
        const QKeySequence key = QKeySequence::fromString(QString::fromStdString(step.substr(4)));
        if (QWidget* focus = QApplication::focusWidget(); focus && !key.isEmpty())
            QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
    } else {
        std::fprintf(stderr, "unknown step: %s\n", step.c_str());
        return false;
    }
    QApplication::processEvents();
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s window.png [dot:K] [swatch:I] [scheme] [find:TEXT] [key:NAME] ...\n", argv[0]);
        return 2;
    }
    int firstStep = 2;
    if (argc > 2 && std::string(argv[2]).rfind("lang:", 0) == 0) {
        const auto language = ormis::window::languageNamed(std::string(argv[2]).substr(5));
        if (!language)
            return 2;
        ormis::window::useLanguage(*language);
        ++firstStep;
    }
    ormis::app::Form1 form;
    if (!form.Form_Load())
        return 1;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form.widget()))
        return 1;
    for (int i = firstStep; i < argc; ++i)
        if (!act(form, argv[i]))
            return 2;
    QApplication::processEvents();
    QImage picture = form.widget().grab().toImage();
    if (shown == Shown::help) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &form.widget() && window->isVisible() && !window->inherits("QTipLabel"))
                picture = window->grab().toImage();
    } else if (shown == Shown::tooltip) {
        // The tooltip is a window of its own, drawn over the window's picture where it stands.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel") && window->isVisible()) {
                QPainter painter(&picture);
                const QPoint at = form.widget().mapFromGlobal(window->pos());
                painter.drawImage(at, window->grab().toImage());
            }
    }
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
