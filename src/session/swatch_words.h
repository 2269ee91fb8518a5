// What a screen reader hears of a swatch after its colour, made here once for the window and the
// page: its meaning in words a reader neither drops nor mistakes for a syllable, and its place in
// the palette. "КТ503, 8 из 11", "группа бэ, 2 из 11", "май, 5 из 12"; in English the letters
// keep their Latin names: "group G, 2 of 11".
#pragma once

#include "session/record_words.h"

#include <string>

namespace ormis::session {

inline constexpr char kMarkingWords[] = "Marking";
inline constexpr char kGuideWords[] = "WindowGuide";
inline constexpr char kSwatchPlace[] = "%1 из %2";

// The names the face writes: the design's Cyrillic, or their Latin form (the English face).
enum class Names { Cyrillic, Latin };

// Empty for an index that is no swatch.
std::string swatchDescription(int i, const Say& say = {}, Names names = Names::Cyrillic);

}  // namespace ormis::session
