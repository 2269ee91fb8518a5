#include "marking/swatch_table.h"

namespace ormis::marking {

int palette(int i)
{
    for (int p = 0; p < kPaletteCount; ++p)
        if (i >= kPalettes[p].first && i <= kPalettes[p].last)
            return p;
    return -1;
}

std::string_view tag(int i) { return kSwatches.at(i).tag; }

std::string_view tooltip(int i) { return colourName(kSwatches.at(i).colour); }

Colour colour(int i, const ColourSet& colours) { return colours.*kSwatches.at(i).colour; }

}  // namespace ormis::marking
