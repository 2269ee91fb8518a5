// Table and column names compare as Access compares them: without regard to
// letter case, Latin, Greek and Cyrillic alike ("TRANSISTOR" = "transistor",
// "ТРАНЗИСТОР" = "транзистор", "Ўа" = "ўа"). The engine finds names this way
// and the writer refuses two names that fold alike, so every name it writes
// can be found.
#pragma once

#include <string>
#include <string_view>

namespace ormis::text {

// The letter's lower-case form; every other code point as it is. Covers
// every letter of Windows-1251 and Windows-1252.
char32_t lowerCaseLetter(char32_t c);

// The UTF-8 name with every letter in its lower-case form (a malformed byte as U+FFFD).
std::u32string foldedName(std::string_view utf8);

bool sameName(std::string_view a, std::string_view b);

}  // namespace ormis::text
