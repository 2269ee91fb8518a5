// Single-byte code pages of Jet 3 text, to and from UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ormis::jet {

// A Windows code page number (1251, 1252, ...). Only the code pages with a
// built-in table are known to encodeSingleByte/decodeSingleByte.
bool isKnownCodePage(int codePage);

// Bytes of a single-byte code page to UTF-8. Bytes the code page leaves
// undefined become U+FFFD. nullopt for a code page without a table.
std::optional<std::string> decodeSingleByte(std::span<const std::uint8_t> bytes, int codePage);

// UTF-8 to bytes of a single-byte code page; nullopt when the text is not
// valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> encodeSingleByte(std::string_view utf8, int codePage);

}  // namespace ormis::jet
