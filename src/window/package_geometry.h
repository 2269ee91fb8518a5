// Where the package's elements lie, worked out without a window: the one source of the
// element table for the desktop drawing, its hit tests and the web page.
#pragma once

#include "window/element_table.h"

namespace ormis::window {

// The window's outer size and centre in twips, as start-up has read them.
struct WindowMetrics {
    float wf = 0;
    float hf = 0;
    float xcf = 0;
    float ycf = 0;
};

// The window the desktop start-up makes: 7500 x 4600 twips.
WindowMetrics designWindow();

// The element table for a window of that size. Values stored in the table are rounded half
// to even; where the drawing reads a position back from a control, the single-precision
// value the control holds is used, as the hit tests will see it.
ElementTable packageElements(const WindowMetrics& window);

// The left edge of lead k (3..5), as the drawing places it; the table keeps its centre.
float leadLeft(const ElementTable& el, int k);

// The letters under the leads 3, 4 and 5: collector, base, emitter. The desktop translates
// them in the context "Form1"; the marker is Qt's own, token for token.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
inline constexpr const char* kLeadLetters[] = {QT_TRANSLATE_NOOP("Form1", "К"), QT_TRANSLATE_NOOP("Form1", "Б"),
                                               QT_TRANSLATE_NOOP("Form1", "Э")};

}  // namespace ormis::window
