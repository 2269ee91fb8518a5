#include "toolkit/twips.h"

#include <cmath>

namespace ormis::toolkit {

PixelSize clientSizeForOuter(double outerWidthTwips, double outerHeightTwips)
{
    const int outerWidth = static_cast<int>(std::floor(outerWidthTwips / kTwipsPerPixel));
    const int outerHeight = static_cast<int>(std::floor(outerHeightTwips / kTwipsPerPixel));
    return {outerWidth - 2 * kFixedBorderPixels, outerHeight - 2 * kFixedBorderPixels - kTitleBarPixels};
}

double snappedPixels(double twips, double devicePixelRatio)
{
    return std::round(twips / kTwipsPerPixel * devicePixelRatio) / devicePixelRatio;
}

int wholePixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace ormis::toolkit
