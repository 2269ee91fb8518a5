// The main window's design: the form and every control it has before start-up runs,
// with the design's places, sizes, texts, fonts, colours and tab order.
#pragma once

#include "toolkit/toolkit.h"

namespace ormis::window {

struct Form1Controls {
    Form1Controls();

    // The window's font: bold Times New Roman, 9.75 points.
    static QFont windowFont();

    // Declared first so that it outlives the controls on it; the controls are made in its font.
    toolkit::Form form{windowFont()};

    // In the order of the design's resource.
    toolkit::TextBox Text7{form};
    toolkit::TextBox Text6{form};
    toolkit::TextBox Text5{form};
    toolkit::TextBox Text4{form};
    toolkit::TextBox Text3{form};
    toolkit::TextBox Text2{form};
    toolkit::CommandButton up{form};
    toolkit::CommandButton down{form};
    toolkit::CommandButton sw{form};
    toolkit::ControlArray<toolkit::PictureBox> cv{0, std::make_unique<toolkit::PictureBox>(form, 0)};
    toolkit::ControlArray<toolkit::PictureBox> pal{0, std::make_unique<toolkit::PictureBox>(form, 0)};
    toolkit::Label text1{form};
    toolkit::ControlArray<toolkit::Label> vyv{0, std::make_unique<toolkit::Label>(form, 0)};
    toolkit::Label transistor{form};
    toolkit::Label oprnold{form};
    toolkit::ControlArray<toolkit::Shape> shape{1, std::make_unique<toolkit::Shape>(form, 1)};
    // Not of the design: the record's structure (n-p-n, p-n-p), under the six lines.
    toolkit::Label structure{form};
};

// The letter under lead i (0 collector, 1 base, 2 emitter): К, Б, Э, or C, B, E in English.
QString leadLetter(int i);

}  // namespace ormis::window
