// The twenty named marking colours.
#pragma once

#include <cstdint>
#include <string_view>

namespace ormis::marking {

// 24-bit RGB in a 32-bit whole number: red in the low byte, blue in the high byte.
using Colour = std::uint32_t;

constexpr Colour rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r + 256 * g + 65536 * b; }

// The colour variables of the window; empty until setColors fills them at start-up.
struct ColourSet {
    Colour brown = 0, dbrown = 0, red = 0, biege = 0, blue = 0, grey = 0, yellow = 0, green = 0, dgreen = 0, pink = 0,
           white = 0, lblue = 0, orange = 0, bordo = 0, electric = 0, salad = 0, birusa = 0, silver = 0, tobac = 0,
           ltobac = 0;
};

using ColourVariable = Colour ColourSet::*;

void setColors(ColourSet& colours);

// The Russian name of a colour variable, as its swatches' tooltips show it.
std::string_view colourName(ColourVariable colour);

}  // namespace ormis::marking
