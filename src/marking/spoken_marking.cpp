#include "marking/spoken_marking.h"

#include "marking/swatch_table.h"

#include <string_view>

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
    const std::int16_t chosen[kPaletteCount] = {state.cvind,   state.letind, state.cvind1,
                                                state.cvindl1, state.mind,   state.yind};
    return p >= 0 && p < kPaletteCount ? chosen[p] : -1;
}

std::string swatchMeaning(int i)
{
    std::string_view meaning = tag(i);
    while (!meaning.empty() && meaning.front() == ' ')
        meaning.remove_prefix(1);
    return std::string(meaning);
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
        .append(": ")
        .append(tooltip(i))
        .append(" — ")
        .append(swatchMeaning(i));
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
