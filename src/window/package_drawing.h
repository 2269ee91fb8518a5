// The TO-92 package drawn once at start-up: the body, the labels placed from it, the
// top face, the leads and their letters, and the dots of both schemes, in that order.
#pragma once

#include "marking/colours.h"
#include "window/element_table.h"
#include "window/package_geometry.h"

namespace ormis::window {

struct Form1Controls;

// Creates shape(2)..shape(11) and vyv(1), vyv(2), fills the element table from
// packageElements and places the design's body, labels, lead letters and shapes from it.
// Positions and sizes given to controls are single precision; the arithmetic between is
// double.
void drawPackage(Form1Controls& ui, const WindowMetrics& window, const marking::ColourSet& colours, ElementTable& el);

}  // namespace ormis::window
