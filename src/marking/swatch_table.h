// The 64 colour swatches: what each colour means in each of the six palettes (palette_table.h).
#pragma once

#include "marking/colours.h"
#include "marking/palette_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ormis::marking {

struct Swatch {
    ColourVariable colour;
    std::string_view tag;  // the code the colour stands for in its palette
};

// Every letter is Cyrillic, also where it looks Latin; year tags carry their own leading blank.
constexpr std::array<Swatch, kSwatchCount> kSwatches{{
    // palette 0: type, two dots
    {&ColourSet::bordo, "КТ203"},
    {&ColourSet::grey, "КТ209"},
    {&ColourSet::orange, "КТ313"},
    {&ColourSet::brown, "КТ336"},
    {&ColourSet::lblue, "КТ339"},
    {&ColourSet::blue, "КТ342"},
    {&ColourSet::yellow, "КТ502"},
    {&ColourSet::white, "КТ503"},
    {&ColourSet::dgreen, "КТ3102"},
    {&ColourSet::silver, "КТ632"},
    {&ColourSet::tobac, "КП364"},
    // palette 1: group letter, two dots
    {&ColourSet::bordo, "А"},
    {&ColourSet::yellow, "Б"},
    {&ColourSet::dgreen, "В"},
    {&ColourSet::lblue, "Г"},
    {&ColourSet::blue, "Д"},
    {&ColourSet::white, "Е"},
    {&ColourSet::dbrown, "Ж"},
    {&ColourSet::silver, "И"},
    {&ColourSet::orange, "К"},
    {&ColourSet::ltobac, "Л(И)"},
    {&ColourSet::grey, "М(К)"},
    // palette 2: type, four dots
    {&ColourSet::brown, "КТ326"},
    {&ColourSet::red, "КТ337"},
    {&ColourSet::biege, "КТ345"},
    {&ColourSet::blue, "КТ349"},
    {&ColourSet::grey, "КТ350"},
    {&ColourSet::yellow, "КТ351"},
    {&ColourSet::green, "КТ352"},
    {&ColourSet::pink, "КТ363"},
    {&ColourSet::white, "КТ645"},
    {&ColourSet::lblue, "КТ3107"},
    // palette 3: group letter, four dots
    {&ColourSet::pink, "А"},
    {&ColourSet::yellow, "Б"},
    {&ColourSet::blue, "В"},
    {&ColourSet::biege, "Г"},
    {&ColourSet::orange, "Д"},
    {&ColourSet::electric, "Е"},
    {&ColourSet::salad, "Ж"},
    {&ColourSet::green, "И"},
    {&ColourSet::red, "К"},
    {&ColourSet::grey, "Л"},
    // palette 4: month of manufacture
    {&ColourSet::biege, "январь"},
    {&ColourSet::blue, "февраль"},
    {&ColourSet::green, "март"},
    {&ColourSet::red, "апрель"},
    {&ColourSet::salad, "май"},
    {&ColourSet::grey, "июнь"},
    {&ColourSet::brown, "июль"},
    {&ColourSet::orange, "август"},
    {&ColourSet::electric, "сентябрь"},
    {&ColourSet::white, "октябрь"},
    {&ColourSet::yellow, "ноябрь"},
    {&ColourSet::lblue, "декабрь"},
    // palette 5: year of manufacture
    {&ColourSet::biege, " 1977"},
    {&ColourSet::salad, " 1978"},
    {&ColourSet::orange, " 1979"},
    {&ColourSet::electric, " 1980"},
    {&ColourSet::birusa, " 1981"},
    {&ColourSet::white, " 1982"},
    {&ColourSet::red, " 1983"},
    {&ColourSet::brown, " 1984"},
    {&ColourSet::green, " 1985"},
    {&ColourSet::lblue, " 1986"},
}};

// Table reads for a swatch index 0..63.
int palette(int i);
std::string_view tag(int i);
std::string_view tooltip(int i);  // the Russian name of the swatch's colour
Colour colour(int i, const ColourSet& colours);

}  // namespace ormis::marking
