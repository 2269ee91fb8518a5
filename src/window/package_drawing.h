// The TO-92 package drawn once at start-up: the body, the labels placed from it, the
// top face, the leads and their letters, and the dots of both schemes, in that order.
#pragma once

#include "marking/colours.h"
#include "window/element_table.h"

namespace ormis::window {

struct Form1Controls;

// The window's outer size and centre in twips, as start-up has read them.
struct WindowMetrics {
    float wf = 0;
    float hf = 0;
    float xcf = 0;
    float ycf = 0;
};

// Creates shape(2)..shape(11) and vyv(1), vyv(2), places the design's body, labels and
// lead letter, and fills the element table. Values stored in the table are rounded half
// to even; positions and sizes given to controls are single precision; the arithmetic
// between is double, and reads what the controls hold, as the hit tests will.
void drawPackage(Form1Controls& ui, const WindowMetrics& window, const marking::ColourSet& colours, ElementTable& el);

}  // namespace ormis::window
