// Where the six palette panels and their swatch columns go, in twips. Panels hang at
// fixed window heights beside the package body and follow the body sideways: palettes
// 3 and 5 to its right, the others to its left. Each panel holds one column of swatches,
// dxp in from either side, dyp above the first swatch and between swatches.
#pragma once

#include "marking/swatch_table.h"

#include <array>
#include <cstdint>

namespace ormis::window {

inline constexpr std::int16_t hcv = 128;  // swatch height
inline constexpr std::int16_t wcv = 256;  // swatch width
inline constexpr std::int16_t dxp = 28;   // panel edge to swatch, sideways
inline constexpr std::int16_t dyp = 28;   // above the first swatch and between swatches

// Each panel's top, side and height come from the palette table (marking/palette_table.h).
using marking::PanelSide;

inline constexpr std::int16_t panelWidth() { return wcv + 2 * dxp; }

inline constexpr std::int16_t panelHeight(int p)
{
    const int swatches = marking::kPalettes[p].last - marking::kPalettes[p].first + 1;
    return static_cast<std::int16_t>((hcv + dyp) * swatches + marking::kPalettes[p].extraGaps * dyp);
}

// pall: the panel's left, from the body's Left and Width as read from shape(1).
inline constexpr float pall(int p, float bodyLeft, float bodyWidth)
{
    return marking::kPalettes[p].side == PanelSide::leftOfBody ? bodyLeft - 400 : bodyLeft + bodyWidth + 200;
}

inline constexpr float swatchLeft(float panelLeft) { return panelLeft + dxp; }

inline constexpr float firstSwatchTop(int p) { return float(marking::kPalettes[p].palt + dyp); }

// A swatch's top from the top of the swatch above it, as read back from that control.
inline constexpr float nextSwatchTop(float previousTop) { return previousTop + hcv + dyp; }

}  // namespace ormis::window
