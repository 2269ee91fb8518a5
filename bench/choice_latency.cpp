// How long the window takes to answer a press or a key, beside the floor any Qt window has:
// a label's text changed in a bare window by the same input. Each round, interleaved, a palette
// is opened and a swatch chosen, by a press of the mouse and by Enter, and the bare window's
// label is changed by a press and by a key; every figure runs from the input event to the end
// of the repaint and its flush to the X server (a round trip, so the server has the new
// pixels). It also counts the window's pointer queries to the X server (each a round trip
// Qt makes for the enter and leave events of a widget shown or hidden), when a palette opens,
// when a press on a swatch closes it, and while the palettes are made after the first frame. Needs a real X server (run it under Xvfb,
// QT_QPA_PLATFORM=xcb) and a trans.mdb in the working directory.
//
//   choice_latency [ROUNDS]      (200 by default)
#include "app/form1.h"
#include "marking/swatch_table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
int pointerQueries = 0;
}

// Every pointer query the program sends passes through here on its way to libxcb (the program
// exports the symbol, so Qt's X11 plugin binds to it).
extern "C" xcb_query_pointer_cookie_t xcb_query_pointer(xcb_connection_t* c, xcb_window_t window)
{
    using Real = xcb_query_pointer_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "xcb_query_pointer"));
    ++pointerQueries;
    return real(c, window);
}

namespace {

// The floor: a bare window whose one label changes its text at a press or a key.
class BareWindow final : public QWidget {
public:
    BareWindow() : label_(new QLabel(texts_[0], this))
    {
        setWindowTitle(QStringLiteral("bare window"));
        setFixedSize(320, 60);
        label_->move(10, 10);
        label_->resize(300, 30);
        setFocusPolicy(Qt::StrongFocus);
    }
    QLabel* label() const { return label_; }

protected:
    void mousePressEvent(QMouseEvent*) override { next(); }
    void keyPressEvent(QKeyEvent*) override { next(); }

private:
    void next()
    {
        shown_ = 1 - shown_;
        label_->setText(texts_[shown_]);
    }
    const QString texts_[2] = {QStringLiteral("Параметры транзистора КТ502А"),
                               QStringLiteral("Параметры транзистора КТ336А")};
    QLabel* label_;
    int shown_ = 0;
};

// Counts the paint events of one window's widgets, so a measurement ends only after the
// repaint it waits for.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == window_)
                ++paints;
        return false;
    }

private:
    QWidget* window_;
};

void roundTrip()
{
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

// Runs queued work until the window has painted again and its pixels are on the server.
bool settle(const PaintCounter& counter, int paintsBefore)
{
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == paintsBefore && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    roundTrip();
    return counter.paints != paintsBefore;
}

// Times act() to the repaint flushed, in milliseconds; negative when nothing was repainted.
template <typename Act>
double timed(const PaintCounter& counter, Act act)
{
    QCoreApplication::processEvents();
    roundTrip();
    const int before = counter.paints;
    QElapsedTimer timer;
    timer.start();
    act();
    const bool painted = settle(counter, before);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return painted ? ms : -1;
}

QPoint centre(const ormis::toolkit::Control& control)
{
    return QPoint(int(std::lround((control.left() + control.width() / 2.0) / 15)),
                  int(std::lround((control.top() + control.height() / 2.0) / 15)));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Series {
    const char* what;
    std::vector<double> ms;
    const std::vector<double>* floor;
};

// Notes when the palettes begin to be made: the first widget added to the window after it is shown.
class MakingWatch final : public QObject {
public:
    bool started = false;
    int queriesAtStart = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && !started) {
            started = true;
            queriesAtStart = pointerQueries;
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "choice_latency: run it on an X server (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    BareWindow bare;
    bare.move(0, 0);
    bare.show();
    if (!QTest::qWaitForWindowExposed(bare.windowHandle())) {
        std::fprintf(stderr, "choice_latency: the bare window was not shown\n");
        return 1;
    }

    ormis::app::Form1 form;
    if (!form.Form_Load())
        return 1;
    MakingWatch making;
    const QElapsedTimer shown = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    const double cpuAtShow = threadCpuMs();
    form.show();
    // Not through Form1, which would make the palettes at once.
    QWidget* surface = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().startsWith(QLatin1String("Ormis")))
            surface = w;
    if (!surface) {
        std::fprintf(stderr, "choice_latency: no window\n");
        return 1;
    }
    surface->installEventFilter(&making);
    surface->activateWindow();
    if (!QTest::qWaitForWindowExposed(surface->windowHandle()) || !QTest::qWaitForWindowActive(surface)) {
        std::fprintf(stderr, "choice_latency: the window was not shown and activated\n");
        return 1;
    }
    if (!QTest::qWaitFor([&] { return making.started; }, 2000))
        std::fprintf(stderr, "choice_latency: the palettes were not made after the first frame\n");
    QCoreApplication::processEvents();
    roundTrip();
    const double startMs = double(shown.nsecsElapsed()) / 1e6;
    const double startCpuMs = threadCpuMs() - cpuAtShow;
    const int makingQueries = pointerQueries - making.queriesAtStart;
    surface->removeEventFilter(&making);

    auto& ui = form.controls();
    PaintCounter formPaints(surface);
    PaintCounter barePaints(&bare);
    QWindow* window = surface->windowHandle();
    QWindow* bareWindow = bare.windowHandle();
    const QPoint bareAt(bare.width() / 2, bare.height() / 2);

    std::vector<double> floorPress, floorKey, openPress, openKey, choosePress, chooseKey, openQueries, chooseQueries;
    // The palettes of the two-dot scheme the window opens with, their swatches in turn.
    const int palettes[] = {0, 1};
    for (int n = 0; n < rounds; ++n) {
        const int p = palettes[n % 2];
        const auto& run = ormis::marking::kPalettes[p];
        for (const bool byKey : {false, true}) {
            // Every choice changes the transistor shown: Enter takes a swatch half the palette away
            // from the press's, which the next round's press moves on from.
            const int i = run.first + (n / 2 + (byKey ? run.count() / 2 : 0)) % run.count();
            const double f = timed(barePaints, [&] {
                if (byKey)
                    QTest::keyClick(bareWindow, Qt::Key_Return);
                else
                    QTest::mouseClick(bareWindow, Qt::LeftButton, {}, bareAt);
            });
            if (byKey)
                ui.shape(run.dot).focusStop()->setFocus(Qt::OtherFocusReason);
            const int queries = pointerQueries;
            const double o = timed(formPaints, [&] {
                if (byKey)
                    QTest::keyClick(window, Qt::Key_Return);
                else
                    QTest::mouseClick(window, Qt::LeftButton, {}, centre(ui.shape(run.dot)));
            });
            openQueries.push_back(pointerQueries - queries);
            if (!ui.pal(p).visible()) {
                std::fprintf(stderr, "choice_latency: palette %d did not open\n", p);
                return 1;
            }
            if (byKey)
                ui.cv(i).widget()->setFocus(Qt::OtherFocusReason);
            const int queriesBefore = pointerQueries;
            const double c = timed(formPaints, [&] {
                if (byKey)
                    QTest::keyClick(window, Qt::Key_Return);
                else
                    QTest::mouseClick(window, Qt::LeftButton, {}, centre(ui.cv(i)));
            });
            if (f < 0 || o < 0 || c < 0 || ui.pal(p).visible()) {
                std::fprintf(stderr, "choice_latency: round %d: nothing repainted, or swatch %d chose nothing\n", n, i);
                return 1;
            }
            if (!byKey)
                chooseQueries.push_back(pointerQueries - queriesBefore);
            (byKey ? floorKey : floorPress).push_back(f);
            (byKey ? openKey : openPress).push_back(o);
            (byKey ? chooseKey : choosePress).push_back(c);
        }
    }

    std::printf("%d rounds, interleaved; ms from the input event to the repaint flushed, medians\n", rounds);
    std::printf("%-28s %8s %8s %8s %7s %6s\n", "", "median", "worst", "floor", "ratio", "aim");
    const Series series[] = {
        {"floor: bare label, press", floorPress, nullptr},  {"floor: bare label, key", floorKey, nullptr},
        {"palette opened by a press", openPress, &floorPress}, {"palette opened by Enter", openKey, &floorKey},
        {"swatch chosen by a press", choosePress, &floorPress}, {"swatch chosen by Enter", chooseKey, &floorKey},
    };
    for (const Series& s : series) {
        const double m = median(s.ms);
        const double worst = *std::max_element(s.ms.begin(), s.ms.end());
        if (s.floor) {
            const double f = median(*s.floor);
            std::printf("%-28s %8.2f %8.2f %8.2f %6.2fx %5.1fx\n", s.what, m, worst, f, m / f, 1.5);
        } else {
            std::printf("%-28s %8.2f %8.2f\n", s.what, m, worst);
        }
    }
    std::printf("pointer queries to the X server: %.0f per palette opened (median), %.0f per swatch chosen by a press, %d "
                "while the palettes were made (aim 0)\n",
                median(openQueries), median(chooseQueries), makingQueries);
    std::printf("shown → palettes made and the window idle: %.1f ms, %.1f ms of the GUI thread's CPU\n", startMs,
                startCpuMs);
    return 0;
}
