#include "window/rounding.h"

#include <cmath>

namespace ormis::window {

std::int32_t toWhole(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double whole = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        whole = lower + 1.0;
    return static_cast<std::int32_t>(whole);
}

}  // namespace ormis::window
