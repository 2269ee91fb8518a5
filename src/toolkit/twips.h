// Twips, the unit every control position and size is kept in, and their pixels.
#pragma once

namespace ormis::toolkit {

// 1440 twips to the inch at 96 logical pixels to the inch.
inline constexpr double kTwipsPerPixel = 15.0;

// The frame the outer window size is measured with: a fixed single border and a
// caption bar, in logical pixels. The window manager draws its own frame; these only
// turn the outer size the program sets into the client area it draws in.
inline constexpr int kFixedBorderPixels = 3;
inline constexpr int kTitleBarPixels = 19;

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The client area of a window whose outer size is given in twips: whole pixels of the
// outer size (a part pixel does not count), less the border on each side and the title bar.
PixelSize clientSizeForOuter(double outerWidthTwips, double outerHeightTwips);

// A twips coordinate in logical pixels, snapped to the nearest device pixel so that edges
// stay sharp at any device-pixel ratio.
double snappedPixels(double twips, double devicePixelRatio);

// The nearest whole logical pixel, for controls that are native child widgets.
int wholePixels(double twips);

// A press position in logical pixels, as twips.
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace ormis::toolkit
