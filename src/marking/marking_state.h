// The chosen swatch of every marking dot, the scheme shown, and the texts composed from them.
#pragma once

#include "marking/colours.h"
#include "marking/window_ops.h"

#include <cstdint>
#include <string>

namespace ormis::marking {

inline constexpr std::string_view kHeadingPrefix = "Параметры транзистора ";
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

    std::int16_t sn = 2;        // 2 = two dots (6, 7), 4 = four dots (8..11)
    std::int16_t cvind = 6;     // type, dot 7, palette 0
    std::int16_t letind = 11;   // group letter, dot 6, palette 1
    std::int16_t cvind1 = 27;   // type, dot 8, palette 2
    std::int16_t cvindl1 = 32;  // group letter, dot 9, palette 3
    std::int16_t mind = 51;     // month, dot 10, palette 4
    std::int16_t yind = 62;     // year, dot 11, palette 5
    std::string trname{kStartName};

private:
    std::string twoDotName() const;
    std::string fourDotName() const;
    std::string dateAfterChoice() const;  // "  октябрь 1985": the year tag brings its own blank
    std::string heading(const std::string& name) const;
    std::int16_t& variableOf(int p);
    void applySwatch(int p, std::int16_t i);
    void switchToTwoDots();
    void switchToFourDots();

    WindowOps& window_;
    const ColourSet& colours_;
};

}  // namespace ormis::marking
