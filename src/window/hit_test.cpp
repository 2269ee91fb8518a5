#include "window/hit_test.h"

namespace ormis::window {

namespace {

bool isOval(int k)
{
    for (const marking::Palette& p : marking::kPalettes)
        if (p.dot == k)
            return p.shape == marking::DotShape::oval;
    return false;
}

}  // namespace

bool insideDot(const ElementTable& el, int k, double xm, double ym)
{
    const bool oval = isOval(k);
    const double a = oval ? el.rxd : el.rdot.at(k);
    const double b = oval ? el.ryd : el.rdot.at(k);
    const double dx = (el.xel.at(k) - xm) / a;
    const double dy = (el.yel.at(k) - ym) / b;
    return dx * dx + dy * dy < 1;
}

void runDotRules(std::span<const DotRule> rules, const ElementTable& el, float xm, float ym, PaletteSwitch& palettes)
{
    for (const DotRule& rule : rules) {
        if (!insideDot(el, rule.dot, xm, ym))
            continue;
        palettes.openPalette(rule.opens);
        for (int c = 0; c < rule.closeCount; ++c)
            palettes.closePalette(rule.closes[c]);
    }
}

void point2(const ElementTable& el, float xm, float ym, PaletteSwitch& palettes)
{
    runDotRules(kTwoDotRules, el, xm, ym, palettes);
}

void point4(const ElementTable& el, float xm, float ym, PaletteSwitch& palettes)
{
    runDotRules(kFourDotRules, el, xm, ym, palettes);
}

}  // namespace ormis::window
