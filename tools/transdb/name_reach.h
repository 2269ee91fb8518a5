// Whether the window can ever reach a record: its name must be one the marking composes,
// letter for letter, since the search compares exactly. A name that is not is said why, in the
// words a maintainer fixing the source needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace transdb {

// None for a name the marking composes; else why it is not, Russian, with the composed name it
// was presumably meant as where one is near: "латинские буквы K, T вместо кириллических (КТ502А)",
// "пробелы (КТ502А)", "строчные буквы (КТ502А)", "неизвестная группа «Я» у типа «КТ502»",
// "неизвестный тип".
std::optional<std::string> whyNoMarkingComposes(std::string_view name);

}  // namespace transdb
