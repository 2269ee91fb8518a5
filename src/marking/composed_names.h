// Every transistor name the two schemes' type and letter palettes compose, and the way
// back: which scheme and which two swatches compose a given name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ormis::marking {

struct NameMarking {
    std::int16_t scheme;         // 2 or 4 dots
    std::int16_t typePalette;    // 0 or 2
    std::int16_t type;           // swatch index of the type
    std::int16_t letterPalette;  // 1 or 3
    std::int16_t letter;         // swatch index of the group letter
    std::string name;            // tag(type) & tag(letter)
};

// Two-dot names first, then four-dot ones; within a scheme by type swatch, then letter swatch.
// No name occurs twice: the two schemes share no type.
const std::vector<NameMarking>& composableNames();

// The marking that composes exactly this text (Cyrillic, case and brackets as composed);
// none for a text no marking composes.
std::optional<NameMarking> markingOf(std::string_view name);

}  // namespace ormis::marking
