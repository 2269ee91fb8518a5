// What the marking logic asks of the window. The window object implements it;
// tests implement it with a recorder, so the logic runs with no window at all.
#pragma once

#include "marking/colours.h"
#include "marking/marking_texts.h"

#include <string>

namespace ormis::marking {

class WindowOps {
public:
    virtual ~WindowOps() = default;

    // Palette p (0..5) is open exactly when its panel is visible.
    virtual bool isPaletteOpen(int p) const = 0;
    // pal0reset .. pal5reset
    virtual void closePalette(int p) = 0;

    // Dots are the package shapes 6..11.
    virtual void setDotFill(int k, Colour colour) = 0;
    virtual void setDotVisible(int k, bool visible) = 0;

    // The caption of the label `transistor`, the marking line under the package.
    virtual void setMarkingLine(const MarkingLine& line) = 0;
    // The caption of the label `text1`, the heading. It reports a change of its caption to a
    // different text (composedHeading) synchronously, inside this call, by running text1_Change; assigning the
    // same text raises nothing.
    virtual void setHeading(const Heading& heading) = 0;
    virtual void setSchemeCaption(const std::string& text) = 0;
    virtual void hideUp() = 0;
    virtual void hideDown() = 0;

    // Searches the table for trname, then fills the six parameter lines.
    virtual void runLookup() = 0;
};

}  // namespace ormis::marking
