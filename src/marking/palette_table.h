// The six palettes, each once: its swatches, what its dot decides, the dot and its scheme, how
// a press finds the dot and which palettes it closes, where the panel hangs, and the swatch
// chosen at start-up. Everything about a palette reads this table (the marking state keeps
// the chosen swatches as an array by palette; the hit tests, the panels, the drawing, the
// spoken words and the web page take their rows from here).
#pragma once

#include <array>
#include <cstdint>

namespace ormis::marking {

constexpr int kSwatchCount = 64;
constexpr int kPaletteCount = 6;

enum class PaletteRole { Type, Letter, Month, Year };

// The half-axes a press is tested against: the oval dot's rxd and ryd, or a round dot's rdot(k).
enum class DotShape { oval, round };

enum class PanelSide { leftOfBody, rightOfBody };

struct Palette {
    int first;  // first swatch index
    int last;   // last swatch index, inclusive
    PaletteRole role;
    int scheme;  // 2 or 4 dots
    int dot;     // the package shape whose colour the palette chooses
    int startSwatch;  // the default marking's choice
    // The hit test: the dot's shape, the place of its test in the scheme's run of tests (all
    // run, in that order), and the palettes a hit closes after opening this one, in order.
    DotShape shape;
    int testOrder;
    std::array<int, 3> closes;
    int closeCount;
    // The panel: its top (a window coordinate), the body's side it hangs on (its left follows
    // the body), and the gaps of dyp it is taller than its swatch rows.
    std::int16_t palt;
    PanelSide side;
    int extraGaps;

    constexpr int count() const { return last - first + 1; }
};

// Panel 2's height formula leaves it one gap below its last swatch where the others have two.
// The close orders of the four-dot tests are the design's own.
inline constexpr std::array<Palette, kPaletteCount> kPalettes{{
    {0, 10, PaletteRole::Type, 2, 7, 6, DotShape::round, 1, {1}, 1, 840, PanelSide::leftOfBody, 2},
    {11, 21, PaletteRole::Letter, 2, 6, 11, DotShape::oval, 0, {0}, 1, 400, PanelSide::leftOfBody, 2},
    {22, 31, PaletteRole::Type, 4, 8, 27, DotShape::round, 0, {3, 4, 5}, 3, 400, PanelSide::leftOfBody, 1},
    {32, 41, PaletteRole::Letter, 4, 9, 32, DotShape::round, 1, {2, 4, 5}, 3, 400, PanelSide::rightOfBody, 2},
    {42, 53, PaletteRole::Month, 4, 10, 51, DotShape::round, 2, {3, 2, 5}, 3, 1200, PanelSide::leftOfBody, 2},
    {54, 63, PaletteRole::Year, 4, 11, 62, DotShape::round, 3, {4, 3, 2}, 3, 1200, PanelSide::rightOfBody, 2},
}};

// The palette of a scheme with a role; -1 where the scheme has none.
constexpr int paletteOf(int scheme, PaletteRole role)
{
    for (int p = 0; p < kPaletteCount; ++p)
        if (kPalettes[p].scheme == scheme && kPalettes[p].role == role)
            return p;
    return -1;
}

// The palettes of a scheme in the order its hit test runs them.
template <int Scheme> constexpr auto testedPalettes()
{
    constexpr int count = [] {
        int n = 0;
        for (const Palette& p : kPalettes)
            n += p.scheme == Scheme;
        return n;
    }();
    std::array<int, count> order{};
    for (int p = 0; p < kPaletteCount; ++p)
        if (kPalettes[p].scheme == Scheme)
            order[kPalettes[p].testOrder] = p;
    return order;
}

static_assert([] {
    int next = 0;
    for (const Palette& p : kPalettes) {
        if (p.first != next || p.last < p.first || p.startSwatch < p.first || p.startSwatch > p.last)
            return false;
        next = p.last + 1;
    }
    return next == kSwatchCount;
}(), "the palettes share the 64 swatches out in order, and each starts on one of its own");

}  // namespace ormis::marking
