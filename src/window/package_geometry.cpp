#include "window/package_geometry.h"

#include "window/rounding.h"

#include <cmath>
#include <cstdlib>

namespace ormis::window {
namespace {

// The body's edges as its shape control holds them.
float bodyLeft(const ElementTable& el) { return float(el.xel[1] - el.wel[1] / 2.0); }
float bodyTop(const ElementTable& el) { return float(el.yel[1] - el.hel[1] / 2.0); }

void placeBody(const WindowMetrics& w, ElementTable& el)
{
    el.xel[1] = toWhole(w.xcf - std::floor(double(w.wf) / 3));
    el.yel[1] = toWhole(w.ycf * 0.65);
    el.wel[1] = 1400;
    el.hel[1] = el.wel[1];
}

// The top face: an oval as wide as the body, its yel the body's top edge.
void placeTopFace(ElementTable& el)
{
    el.yel[2] = toWhole(bodyTop(el));
    el.xel[2] = el.xel[1];
    el.hel[2] = toWhole(el.hel[1] / 2.0);
    el.wel[2] = el.wel[1];
}

void placeLeads(ElementTable& el)
{
    for (int k = 3; k <= 5; ++k) {
        el.hel[k] = toWhole(el.hel[1] * 0.75);
        el.wel[k] = toWhole(el.wel[1] / 8.0);
        el.yel[k] = toWhole(el.hel[k] / 2.0 + (double(bodyTop(el)) + el.hel[1]));
        el.xel[k] = toWhole(el.wel[k] / 2.0 + leadLeft(el, k));
    }
}

// The table keeps the rounded width and height, so the half-axes the hit test uses are
// 233.5 and 116.5 rather than the drawn 233.33 and 116.67.
void placeLetterDot(ElementTable& el)
{
    const float width = float(el.wel[2] / 3.0);
    const float height = float(width * 0.5);
    el.xel[6] = el.xel[1];
    el.yel[6] = toWhole(el.yel[2] - el.hel[2] / 4.0);
    el.wel[6] = toWhole(width);
    el.rxd = el.wel[6] / 2.0;
    el.hel[6] = toWhole(height);
    el.ryd = el.hel[6] / 2.0;
}

void placeTypeDot(ElementTable& el)
{
    el.xel[7] = el.xel[1];
    el.yel[7] = el.yel[1];
    el.wel[7] = 400;
    el.hel[7] = 400;
    el.rdot[7] = el.hel[7] / 2.0;
}

// The body cut into four cells of 700 x 700, one dot in the middle of each; the column
// and row selectors give 0 or 2 cells of offset.
void placeFourDotGrid(ElementTable& el)
{
    for (int k = 8; k <= 11; ++k) {
        el.rdot[k] = 150;
        const double s = (el.wel[1] - 4 * el.rdot[k]) / 4;
        const int c = 2 * sgn(std::abs(sgn(sgn(k - 10) - sgn(k - 8) + 1)));
        el.xel[k] = toWhole(double(bodyLeft(el)) + s + el.rdot[k] + c * (s + el.rdot[k]));
        const double sv = (el.hel[1] - 4 * el.rdot[k]) / 4;
        const int r = 2 * sgn(1 - sgn(10 - k));
        el.yel[k] = toWhole(double(bodyTop(el)) + sv + el.rdot[k] + r * (sv + el.rdot[k]));
    }
}

}  // namespace

WindowMetrics designWindow() { return {7500, 4600, 3750, 2300}; }

// Each lead sits in the middle of a third of the body's width.
float leadLeft(const ElementTable& el, int k)
{
    const double s = (el.wel[1] - 3.0 * el.wel[k]) / 6;
    return float((double(bodyLeft(el)) + s) + std::abs(3 - k) * (el.wel[k] + 2 * s));
}

ElementTable packageElements(const WindowMetrics& window)
{
    ElementTable el;
    placeBody(window, el);
    placeTopFace(el);
    placeLeads(el);
    placeLetterDot(el);
    placeTypeDot(el);
    placeFourDotGrid(el);
    return el;
}

}  // namespace ormis::window
