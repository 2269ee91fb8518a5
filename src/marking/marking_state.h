// The chosen swatch of every marking dot, the scheme shown, and the texts composed from them.
#pragma once

#include "marking/colours.h"
#include "marking/marking_texts.h"
#include "marking/palette_table.h"
#include "marking/window_ops.h"

#include <array>
#include <cstdint>
#include <string>

namespace ormis::marking {

inline constexpr std::string_view kStartName = "КТ502А";

class MarkingState {
public:
    MarkingState(WindowOps& window, const ColourSet& colours);

    // Start-up: the default marking is set before the database opens, the start name after.
    void defaultMarking();
    void setStartName();

    void cv_Click(std::int16_t i);
    void sw_Click();
    void text1_Change();

    std::int16_t sn = 2;  // 2 = two dots (6, 7), 4 = four dots (8..11)
    // The swatch chosen in each palette, from the palettes' start swatches.
    std::array<std::int16_t, kPaletteCount> chosen = startSwatches();
    std::string trname{kStartName};

    // The design's names for the chosen swatches.
    std::int16_t& cvind() { return chosen[0]; }    // type, dot 7, palette 0
    std::int16_t& letind() { return chosen[1]; }   // group letter, dot 6, palette 1
    std::int16_t& cvind1() { return chosen[2]; }   // type, dot 8, palette 2
    std::int16_t& cvindl1() { return chosen[3]; }  // group letter, dot 9, palette 3
    std::int16_t& mind() { return chosen[4]; }     // month, dot 10, palette 4
    std::int16_t& yind() { return chosen[5]; }     // year, dot 11, palette 5
    std::int16_t cvind() const { return chosen[0]; }
    std::int16_t letind() const { return chosen[1]; }
    std::int16_t cvind1() const { return chosen[2]; }
    std::int16_t cvindl1() const { return chosen[3]; }
    std::int16_t mind() const { return chosen[4]; }
    std::int16_t yind() const { return chosen[5]; }

    static constexpr std::array<std::int16_t, kPaletteCount> startSwatches()
    {
        std::array<std::int16_t, kPaletteCount> swatches{};
        for (int p = 0; p < kPaletteCount; ++p)
            swatches[p] = static_cast<std::int16_t>(kPalettes[p].startSwatch);
        return swatches;
    }

private:
    // tag(type) & tag(letter) of a scheme.
    std::string nameOf(int scheme) const;
    std::string tagOf(int scheme, PaletteRole role) const;
    // The marking line of a scheme for a name: in four dots with the date.
    MarkingLine lineOf(int scheme, const std::string& name, bool afterSwitch) const;
    void applySwatch(int p, std::int16_t i);
    void setSchemeDotsVisible(int scheme);
    void switchToTwoDots();
    void switchToFourDots();

    WindowOps& window_;
    const ColourSet& colours_;
};

}  // namespace ormis::marking
