// How long a choice takes to reach the screen: a swatch chosen by a press of the mouse and by
// Enter, from the input event to the end of the repaint and its flush to the X server (a round
// trip, so the server has the new pixels). The palette is opened beforehand, untimed. Needs a
// real X server (run it under Xvfb, QT_QPA_PLATFORM=xcb) and a trans.mdb in the working
// directory.
//
//   choice_latency [CHOICES]      (100 by default, for each of the two ways)
#include "app/form1.h"
#include "marking/swatch_table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Counts the window's paint events, so a measurement ends only after the repaint it waits for.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class Bench {
public:
    Bench(ormis::app::Form1& form, PaintCounter& counter) : form_(form), counter_(counter) {}

    QWindow* window() { return form_.controls().form.widget()->windowHandle(); }

    // Runs queued work until the window has painted again and its pixels are on the server.
    bool settle(int paintsBefore)
    {
        QElapsedTimer waited;
        waited.start();
        while (counter_.paints == paintsBefore && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        roundTrip();
        return counter_.paints != paintsBefore;
    }

    void roundTrip()
    {
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t* c = x11->connection();
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        }
    }

    QPoint centre(const ormis::toolkit::Control& control)
    {
        return QPoint(int(std::lround((control.left() + control.width() / 2.0) / 15)),
                      int(std::lround((control.top() + control.height() / 2.0) / 15)));
    }

    // Opens the palette of dot p, untimed; the same way the choice will then be made.
    bool openPalette(int p, bool byKey)
    {
        auto& ui = form_.controls();
        const int before = counter_.paints;
        if (byKey) {
            ui.shape(ormis::marking::kPalettes[p].dot).focusStop()->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(window(), Qt::Key_Return);
        } else {
            QTest::mouseClick(window(), Qt::LeftButton, {}, centre(ui.shape(ormis::marking::kPalettes[p].dot)));
        }
        settle(before);
        return ui.pal(p).visible();
    }

    // One timed choice of swatch i, in milliseconds; negative when nothing was repainted.
    double choose(int i, bool byKey)
    {
        auto& ui = form_.controls();
        if (byKey)
            ui.cv(i).widget()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        roundTrip();
        const int before = counter_.paints;
        QElapsedTimer timer;
        timer.start();
        if (byKey)
            QTest::keyClick(window(), Qt::Key_Return);
        else
            QTest::mouseClick(window(), Qt::LeftButton, {}, centre(ui.cv(i)));
        const bool painted = settle(before);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        return painted ? ms : -1;
    }

private:
    ormis::app::Form1& form_;
    PaintCounter& counter_;
};

void report(const char* how, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("%-18s %6zu %10.2f %10.2f\n", how, ms.size(), median, ms.back());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int choices = argc > 1 ? std::atoi(argv[1]) : 100;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "choice_latency: run it on an X server (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    ormis::app::Form1 form;
    if (!form.Form_Load())
        return 1;
    form.show();
    QWidget* surface = form.controls().form.widget();
    surface->activateWindow();
    if (!QTest::qWaitForWindowExposed(surface->windowHandle()) || !QTest::qWaitForWindowActive(surface)) {
        std::fprintf(stderr, "choice_latency: the window was not shown and activated\n");
        return 1;
    }
    PaintCounter counter;
    surface->installEventFilter(&counter);
    Bench bench(form, counter);
    // The palettes of the two-dot scheme the window opens with, their swatches in turn.
    const int palettes[] = {0, 1};
    std::printf("choice → repaint flushed, ms   %6s %10s %10s\n", "count", "median", "worst");
    for (const bool byKey : {false, true}) {
        std::vector<double> ms;
        for (int n = 0; n < choices; ++n) {
            const int p = palettes[n % 2];
            const auto& run = ormis::marking::kPalettes[p];
            const int i = run.first + (n / 2) % run.count();
            if (!bench.openPalette(p, byKey)) {
                std::fprintf(stderr, "choice_latency: palette %d did not open\n", p);
                return 1;
            }
            const double t = bench.choose(i, byKey);
            if (t < 0 || form.controls().pal(p).visible()) {
                std::fprintf(stderr, "choice_latency: swatch %d chose nothing\n", i);
                return 1;
            }
            ms.push_back(t);
        }
        report(byKey ? "Enter on a swatch" : "press on a swatch", ms);
    }
    return 0;
}
