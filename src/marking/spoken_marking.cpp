#include "marking/spoken_marking.h"

#include "marking/swatch_table.h"

#include <string_view>
#include <utility>

namespace ormis::marking {
namespace {

std::string_view roleWord(PaletteRole role)
{
    switch (role) {
    case PaletteRole::Type: return "Тип";
    case PaletteRole::Letter: return "Группа";
    case PaletteRole::Month: return "Месяц";
    case PaletteRole::Year: return "Год";
    }
    return {};
}

// The colour table's shortened words and how they are said.
constexpr std::pair<std::string_view, std::string_view> kShortenedWords[] = {
    {"тёмн.", "тёмно-"},
    {"светл.", "светло-"},
};

}  // namespace

int paletteOfDot(int k)
{
    for (int p = 0; p < kPaletteCount; ++p)
        if (kPalettes[p].dot == k)
            return p;
    return -1;
}

int chosenSwatch(const MarkingState& state, int p)
{
    return p >= 0 && p < kPaletteCount ? state.chosen[p] : -1;
}

std::string swatchMeaning(int i)
{
    std::string_view meaning = tag(i);
    while (!meaning.empty() && meaning.front() == ' ')
        meaning.remove_prefix(1);
    return std::string(meaning);
}

std::string spokenColour(int i)
{
    std::string name(tooltip(i));
    for (const auto& [shortened, full] : kShortenedWords)
        if (name.starts_with(shortened))
            return std::string(full).append(name.substr(shortened.size()));
    return name;
}

std::string dotDescription(const MarkingState& state, int k)
{
    const int p = paletteOfDot(k);
    if (p < 0)
        return {};
    const int i = chosenSwatch(state, p);
    // An index outside the table cannot come from the palettes; say nothing rather than read past it.
    if (palette(i) != p)
        return std::string(roleWord(kPalettes[p].role));
    return std::string(roleWord(kPalettes[p].role))
        .append(", ")
        .append(spokenColour(i))
        .append(", ")
        .append(swatchMeaning(i));
}

std::string spokenResult(const std::string& name, bool inDatabase)
{
    return name + ", " + (inDatabase ? kInDatabase : kNotInDatabase);
}

std::string paletteRole(int p)
{
    return p >= 0 && p < kPaletteCount ? std::string(roleWord(kPalettes[p].role)) : std::string();
}

std::string paletteName(int p)
{
    if (p < 0 || p >= kPaletteCount)
        return {};
    switch (kPalettes[p].role) {
    case PaletteRole::Type: return "Палитра типа";
    case PaletteRole::Letter: return "Палитра группы";
    case PaletteRole::Month: return "Палитра месяца";
    case PaletteRole::Year: return "Палитра года";
    }
    return {};
}

int neighbourSwatch(int i, int step)
{
    const int p = palette(i);
    if (p < 0)
        return i;
    const Palette& run = kPalettes[p];
    const int offset = ((i - run.first + step) % run.count() + run.count()) % run.count();
    return run.first + offset;
}

}  // namespace ormis::marking
