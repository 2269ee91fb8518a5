#include "text/name_folding.h"

#include "text/utf8.h"

namespace ormis::text {

char32_t lowerCaseLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // Latin-1
        return c + 0x20;
    if (c >= 0x100 && c <= 0x137)  // Latin Extended-A, in pairs
        return c | 1;
    if (c >= 0x139 && c <= 0x148)
        return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177)
        return c | 1;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x179 && c <= 0x17E)
        return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)  // Greek
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F)  // Cyrillic А..Я
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)  // Ѐ..Џ: Ё, Ў, Ђ, Є, І, Ї, Ј, Љ, Њ, Ћ, Ќ among them
        return c + 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))  // Ґ among them
        return c | 1;
    if (c >= 0x4C1 && c <= 0x4CE)
        return (c & 1) ? c + 1 : c;
    return c;
}

std::u32string foldedName(std::string_view utf8)
{
    std::u32string out = decodeUtf8(utf8);
    for (char32_t& c : out)
        c = lowerCaseLetter(c);
    return out;
}

// Compared a code point at a time: a lookup asks for a dozen columns by name, each against every
// column of the table, and folding each name into a string of its own cost more than the lookup.
bool sameName(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (lowerCaseLetter(decodeUtf8At(a, i)) != lowerCaseLetter(decodeUtf8At(b, j)))
            return false;
    return i == a.size() && j == b.size();
}

}  // namespace ormis::text
