// The marking in words, for those who cannot see the dots: what a dot decides, the colour
// it has and what that colour means, and which swatch a keyboard user starts from and
// moves to.
#pragma once

#include "marking/marking_state.h"

#include <string>

namespace ormis::marking {

// The palette that chooses dot k's colour (the dots are shapes 6..11); -1 for any other shape.
int paletteOfDot(int k);

// The swatch the marking has chosen in palette p (0..5).
int chosenSwatch(const MarkingState& state, int p);

// What swatch i stands for, as a word: "КТ3107", "А", "май", "1986" (the year without the
// blank that separates it from the month on the marking line).
std::string swatchMeaning(int i);

// Dot k as a screen reader names it: "Тип: жёлтый — КТ502", "Группа: бордовый — А",
// "Месяц: салатовый — май", "Год: зелёный — 1985". Empty for a shape that is no dot.
std::string dotDescription(const MarkingState& state, int k);

// The swatch `step` places after swatch i within its own palette, wrapping at either end.
int neighbourSwatch(int i, int step);

}  // namespace ormis::marking
