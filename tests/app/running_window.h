// The tool as the user meets it: Form1 loaded in a working directory that holds a
// trans.mdb, shown offscreen, and driven only by mouse events at the pixels a point in
// twips falls on (15 twips to the logical pixel).
#pragma once

#include "app/form1.h"
#include "marking/swatch_table.h"
#include "toolkit/colour.h"

#include "lookup_fixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

#include <array>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

// Failure messages show texts, not code units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace ormis::app::testing {

struct TwipsPoint {
    double x, y;
};

class RunningWindow {
public:
    // dir holds the trans.mdb start-up opens; the build's own by default.
    explicit RunningWindow(const std::filesystem::path& dir = ORMIS_BINARY_DIR) : cwd_(dir)
    {
        loaded = form.Form_Load();
        if (loaded) {
            form.show();
            exposed = QTest::qWaitForWindowExposed(form.controls().form.widget()->windowHandle());
        }
    }

    static QPoint pixelAt(TwipsPoint p) { return QPoint(int(std::lround(p.x / 15)), int(std::lround(p.y / 15))); }

    QWindow* window() { return form.controls().form.widget()->windowHandle(); }

    // A press and release through the window system, so whatever control lies on top at
    // that pixel takes it.
    void click(TwipsPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(window(), button, modifiers, pixelAt(p));
    }

    // A press at a point between pixels, for positions such as a rim that whole pixels miss.
    // It goes to the window's surface, as presses over the drawn package do.
    void pressBetweenPixels(TwipsPoint p)
    {
        QWidget* surface = form.controls().form.widget();
        const QPointF local(p.x / 15, p.y / 15);
        QMouseEvent press(QEvent::MouseButtonPress, local, surface->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, surface->mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
    }

    TwipsPoint dotCentre(int k) { return {double(form.el.xel[k]), double(form.el.yel[k])}; }

    void pressDot(int k, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        click(dotCentre(k), button, modifiers);
    }

    void clickSwatch(int i)
    {
        const toolkit::PictureBox& swatch = form.controls().cv(i);
        click({swatch.left() + swatch.width() / 2.0, swatch.top() + swatch.height() / 2.0});
    }

    void clickScheme()
    {
        QPushButton* sw = form.controls().sw.button();
        QTest::mouseClick(sw, Qt::LeftButton, {}, sw->rect().center());
    }

    // The colour drawn at a point, read from a grab of the window.
    marking::Colour colourAt(TwipsPoint p)
    {
        const QImage image = form.controls().form.widget()->grab().toImage();
        const double dpr = image.devicePixelRatio();
        return toolkit::fromQColor(image.pixelColor(int(p.x / 15 * dpr), int(p.y / 15 * dpr)));
    }
    marking::Colour dotColour(int k) { return colourAt(dotCentre(k)); }

    // -1 when every palette is closed; -2 when more than one is open.
    int openPalette()
    {
        int open = -1;
        for (int p = 0; p < marking::kPaletteCount; ++p)
            if (form.controls().pal(p).visible())
                open = open == -1 ? p : -2;
        return open;
    }

    // The panel and every swatch of palette p shown, and no swatch of another palette.
    bool onlyPaletteShown(int p)
    {
        for (int q = 0; q < marking::kPaletteCount; ++q) {
            if (form.controls().pal(q).visible() != (q == p))
                return false;
            for (int i = marking::kPalettes[q].first; i <= marking::kPalettes[q].last; ++i)
                if (form.controls().cv(i).visible() != (q == p))
                    return false;
        }
        return true;
    }

    // A key as the keyboard gives it: to whatever has the window's focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window(), key, modifiers); }
    QWidget* focused() { return form.widget().focusWidget(); }
    QWidget* dotStop(int k) { return form.controls().shape(k).focusStop(); }
    QWidget* swatchWidget(int i) { return form.controls().cv(i).widget(); }

    QString markingLine() { return form.controls().transistor.caption(); }
    QString heading() { return form.controls().text1.caption(); }
    QString schemeCaption() { return form.controls().sw.caption(); }
    std::array<QString, 6> parameterLines()
    {
        const auto& ui = form.controls();
        return {ui.Text2.text(), ui.Text3.text(), ui.Text4.text(), ui.Text5.text(), ui.Text6.text(), ui.Text7.text()};
    }

private:
    ormis::test::WorkingDir cwd_;

public:
    Form1 form;
    bool loaded = false;
    bool exposed = false;
};

inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace ormis::app::testing
