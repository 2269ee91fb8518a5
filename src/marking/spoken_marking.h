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

// Swatch i's colour as it is said: the tooltip's shortened words in full ("тёмн.зелёный"
// is "тёмно-зелёный"), so a reader does not spell out the period.
std::string spokenColour(int i);

// Dot k as a screen reader names it, in words and commas a reader only pauses at:
// "Тип, жёлтый, КТ502", "Группа, бордовый, А", "Месяц, салатовый, май", "Год, зелёный, 1985".
// Empty for a shape that is no dot.
std::string dotDescription(const MarkingState& state, int k);

// What the dots compose, as the focused dot's description tells it after each choice:
// "КТ3102Б, есть в базе", "КТ336А, нет в базе данных"; a name missed in a table short of its
// recorded count may be one of the records lost: "КТ502Б, файл повреждён".
enum class Answer { inDatabase, notInDatabase, damagedFile };
inline constexpr char kInDatabase[] = "есть в базе";
inline constexpr char kNotInDatabase[] = "нет в базе данных";
inline constexpr char kDamagedFile[] = "файл повреждён";
const char* answerWords(Answer answer);
std::string spokenResult(const std::string& name, Answer answer);
std::string spokenResult(const std::string& name, bool inDatabase);

// What palette p's dot decides, in one word: "Тип", "Группа", "Месяц", "Год".
std::string paletteRole(int p);

// Palette p's pane, named for what it chooses: "Палитра типа", "Палитра группы",
// "Палитра месяца", "Палитра года".
std::string paletteName(int p);

// The swatch `step` places after swatch i within its own palette, wrapping at either end.
int neighbourSwatch(int i, int step);

}  // namespace ormis::marking
