// The six parameter lines as a screen reader says them: each line's name is its quantity in
// words, its text the value alone with the unit in words, so nothing the eye reads as a
// symbol ("Uke=", "—", "мин(типовой)макс.") is spelled out.
//
//   "Uke= 25 В"                                  → "Напряжение коллектор-эмиттер", "25 вольт"
//   "Ik= —"                                      → "Постоянный ток коллектора", "нет данных"
//   "Стат.коэфф.перед.(мин(типовой)макс.)= 40(-)240" → "…", "минимум 40, максимум 240"
#pragma once

#include <cstddef>
#include <string>

namespace ormis::lookup {

inline constexpr char kNoDataSpoken[] = "нет данных";

// Line i (0 for Text2 .. 5 for Text7) as a quantity in words; empty past the sixth.
std::string lineQuantity(std::size_t i);

// What line i shows, said: the value after the label, the unit in words, a decimal comma;
// "нет данных" where the line shows no value. A text without a label (the line for a
// name the table lacks) is said as it stands.
std::string spokenLineValue(std::size_t i, const std::string& line);

// The part of a line's tooltip that is true of that line alone: why it is empty, if it is.
// The record's remark, which every tooltip repeats, belongs to the heading.
std::string lineNote(const std::string& tip);

}  // namespace ormis::lookup
