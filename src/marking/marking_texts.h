// The marking line and the heading as parts (the name, the date's swatches) and as the
// design's Russian texts made of them. The marking state hands the parts on, so each face
// makes its own words from them instead of taking a composed text apart.
#pragma once

#include <string>
#include <string_view>

namespace ormis::marking {

inline constexpr std::string_view kHeadingPrefix = "Параметры транзистора ";
// Between the name and the date, and, right after a switch to four dots, before the year too.
inline constexpr std::string_view kDateSeparator = "  ";

// The label `transistor`: the name, and in the four-dot scheme the date.
struct MarkingLine {
    std::string name;
    int month = -1;  // swatch of the month; -1: no date (two dots)
    int year = -1;   // swatch of the year
    // Right after a switch to four dots the separator stands before the year as well, so three
    // blanks precede it (the year's tag brings one of its own).
    bool afterSwitch = false;
    bool operator==(const MarkingLine&) const = default;
};

// The label `text1`: "Параметры транзистора " and the name, or, for the moment the heading
// rule takes to replace it, the bare name.
struct Heading {
    std::string name;
    bool full = true;
    bool operator==(const Heading&) const = default;
};

// "КТ502А", "КТ351А  октябрь 1985", "КТ351А  октябрь   1985".
std::string composedLine(const MarkingLine& line);
// "Параметры транзистора КТ502А", or the bare name.
std::string composedHeading(const Heading& heading);

}  // namespace ormis::marking
