// Which marking dot a mouse press lies in, and which palettes it opens and closes.
//
// A press is inside dot k when ((xel(k) - xm) / a)^2 + ((yel(k) - ym) / b)^2 < 1, in double
// precision; a press exactly on the rim is outside. a and b are rxd and ryd for the oval
// dot (6) and rdot(k) for the round dots, by the palette table's shape of the dot. The tests of a scheme always all run, in order,
// so were a press inside two dots the later test would win.
#pragma once

#include "marking/palette_table.h"
#include "window/element_table.h"

#include <array>
#include <cstddef>
#include <span>

namespace ormis::window {

// The palette operations a press calls: pal0set..pal5set and pal0reset..pal5reset.
class PaletteSwitch {
public:
    virtual ~PaletteSwitch() = default;
    virtual void openPalette(int p) = 0;
    virtual void closePalette(int p) = 0;
};

// One test of a scheme: the dot, the palette a hit opens, then the palettes it closes, as
// the palette table has them.
struct DotRule {
    int dot;
    int opens;
    std::array<int, 3> closes;
    int closeCount;
};

template <int Scheme> constexpr auto dotRules()
{
    constexpr auto order = marking::testedPalettes<Scheme>();
    std::array<DotRule, order.size()> rules{};
    for (std::size_t n = 0; n < order.size(); ++n) {
        const marking::Palette& p = marking::kPalettes[order[n]];
        rules[n] = {p.dot, order[n], p.closes, p.closeCount};
    }
    return rules;
}

inline constexpr auto kTwoDotRules = dotRules<2>();
inline constexpr auto kFourDotRules = dotRules<4>();

bool insideDot(const ElementTable& el, int k, double xm, double ym);

// Runs every rule in order and calls the palette operations of each hit.
void runDotRules(std::span<const DotRule> rules, const ElementTable& el, float xm, float ym, PaletteSwitch& palettes);

// The two-dot test (dots 6 and 7) and the four-dot test (dots 8 to 11).
void point2(const ElementTable& el, float xm, float ym, PaletteSwitch& palettes);
void point4(const ElementTable& el, float xm, float ym, PaletteSwitch& palettes);

}  // namespace ormis::window
