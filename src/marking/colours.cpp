#include "marking/colours.h"

#include <array>

namespace ormis::marking {
namespace {

struct NamedColour {
    ColourVariable variable;
    std::string_view name;
    Colour value;
};

// Several components were first defined as real numbers (178.5, 127.5, 229.5, 25.5, ...);
// they are rounded half to even, so 178.5 is 178 but 127.5 is 128. The whole numbers are
// stored here directly, which is what that rounding gives.
constexpr std::array<NamedColour, 20> kColours{{
    {&ColourSet::brown, "коричневый", rgb(178, 128, 0)},  {&ColourSet::dbrown, "тёмн.коричневый", rgb(153, 115, 0)},
    {&ColourSet::red, "красный", rgb(255, 0, 0)},         {&ColourSet::biege, "бежевый", rgb(250, 214, 143)},
    {&ColourSet::blue, "синий", rgb(0, 102, 255)},        {&ColourSet::grey, "серый", rgb(178, 178, 178)},
    {&ColourSet::yellow, "жёлтый", rgb(255, 255, 0)},     {&ColourSet::green, "зелёный", rgb(0, 186, 26)},
    {&ColourSet::dgreen, "тёмн.зелёный", rgb(0, 133, 0)}, {&ColourSet::pink, "розовый", rgb(255, 178, 204)},
    {&ColourSet::white, "белый", rgb(255, 255, 255)},     {&ColourSet::lblue, "голубой", rgb(0, 255, 255)},
    {&ColourSet::orange, "оранжевый", rgb(255, 128, 0)},  {&ColourSet::bordo, "бордовый", rgb(230, 0, 153)},
    {&ColourSet::electric, "электрик", rgb(0, 209, 224)}, {&ColourSet::salad, "салатовый", rgb(178, 255, 112)},
    {&ColourSet::birusa, "бирюзовый", rgb(66, 255, 204)}, {&ColourSet::silver, "серебряный", rgb(209, 255, 255)},
    {&ColourSet::tobac, "табачный", rgb(230, 191, 0)},    {&ColourSet::ltobac, "светл.табачный", rgb(255, 224, 74)},
}};

}  // namespace

void setColors(ColourSet& colours)
{
    for (const auto& c : kColours)
        colours.*c.variable = c.value;
}

std::string_view colourName(ColourVariable colour)
{
    for (const auto& c : kColours)
        if (c.variable == colour)
            return c.name;
    return {};
}

}  // namespace ormis::marking
