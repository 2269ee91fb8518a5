// The main window as start-up leaves it up to the package drawing: outer size, centre,
// twips, the body repainted, the colour set and the drawing.
#pragma once

#include "window/form1_controls.h"
#include "window/package_drawing.h"

#include <QtTest/QTest>

namespace ormis::window::testing {

struct DrawnWindow {
    DrawnWindow()
    {
        ui.form.setWidth(7500);
        ui.form.setHeight(4600);
        metrics.wf = ui.form.width();
        metrics.hf = ui.form.height();
        metrics.xcf = metrics.wf / 2;
        metrics.ycf = metrics.hf / 2;
        ui.form.setScaleMode(toolkit::kScaleTwips);
        ui.shape(1).refresh();
        marking::setColors(colours);
        drawPackage(ui, metrics, colours, el);
    }

    void showAndWait()
    {
        ui.form.show();
        (void)QTest::qWaitForWindowExposed(ui.form.widget());
    }

    Form1Controls ui;
    WindowMetrics metrics;
    marking::ColourSet colours;
    ElementTable el;
};

}  // namespace ormis::window::testing
