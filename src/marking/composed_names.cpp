#include "marking/composed_names.h"

#include "marking/swatch_table.h"

#include <algorithm>

namespace ormis::marking {

namespace {

std::vector<NameMarking> composeAll()
{
    std::vector<NameMarking> names;
    for (const int scheme : {2, 4}) {
        const int types = paletteOf(scheme, PaletteRole::Type);
        const int letters = paletteOf(scheme, PaletteRole::Letter);
        for (int t = kPalettes[types].first; t <= kPalettes[types].last; ++t)
            for (int l = kPalettes[letters].first; l <= kPalettes[letters].last; ++l)
                names.push_back({static_cast<std::int16_t>(scheme), static_cast<std::int16_t>(types),
                                 static_cast<std::int16_t>(t), static_cast<std::int16_t>(letters),
                                 static_cast<std::int16_t>(l), std::string(tag(t)).append(tag(l))});
    }
    return names;
}

}  // namespace

const std::vector<NameMarking>& composableNames()
{
    static const std::vector<NameMarking> names = composeAll();
    return names;
}

std::optional<NameMarking> markingOf(std::string_view name)
{
    const auto& names = composableNames();
    const auto found =
        std::find_if(names.begin(), names.end(), [name](const NameMarking& m) { return m.name == name; });
    if (found == names.end())
        return std::nullopt;
    return *found;
}

}  // namespace ormis::marking
