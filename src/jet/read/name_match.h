// Table and column names compare as Access compares them: without regard to
// letter case, Latin, Greek and Cyrillic alike ("TRANSISTOR" = "transistor",
// "ТРАНЗИСТОР" = "транзистор").
#pragma once

#include <string>
#include <string_view>

namespace ormis::jet {

// The UTF-8 name with every letter in its lower-case form.
std::u32string foldedName(std::string_view utf8);

bool sameName(std::string_view a, std::string_view b);

}  // namespace ormis::jet
