// For tests of partial repaints: the region a widget's next repaints cover, and a check that
// what the window last handed to the screen (its backing store) is what a full redraw draws.
#pragma once

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

namespace ormis::test {

class RepaintSpy final : public QObject {
public:
    explicit RepaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

inline void expectScreenAsFullRedraw(QWidget& window)
{
    QCoreApplication::processEvents();
    const QImage onScreen = window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), full.size());
    int differing = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            differing += onScreen.pixel(x, y) != full.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace ormis::test
