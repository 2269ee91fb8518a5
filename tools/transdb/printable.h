// Text as a message shows it, so that what the terminal would swallow or
// garble is seen: \r, \n and \t as those escapes, every other control byte
// and every byte that is no UTF-8 as \xNN (a NUL as \x00, a stray 0xFF as \xFF).
#pragma once

#include <string>
#include <string_view>

namespace transdb {

std::string printable(std::string_view text);

}  // namespace transdb
