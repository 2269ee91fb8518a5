// UTF-8, the form of every string inside the program, both ways. Reading is
// strict where text must be stored exactly (codePointAt, isUtf8) and lenient
// where it is only compared or shown (decodeUtf8): there a byte that begins no
// well-formed sequence reads as one U+FFFD, and so matches nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ormis::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Bytes in the sequence that `lead` begins, 1..4; 0 for a byte that begins no
// well-formed one: a continuation byte, C0 and C1 (they could only begin
// overlong forms), F5 and above (only values past U+10FFFF).
constexpr std::size_t utf8LengthOf(unsigned char lead)
{
    return lead < 0x80                 ? 1
        : lead >= 0xC2 && lead <= 0xDF ? 2
        : lead >= 0xE0 && lead <= 0xEF ? 3
        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                       : 0;
}

struct CodePoint {
    char32_t value;
    std::size_t length;  // in bytes, 1..4
};

// The well-formed sequence at s[at]; nullopt for a stray or truncated byte, an
// overlong form, a surrogate or a value past U+10FFFF.
std::optional<CodePoint> codePointAt(std::string_view s, std::size_t at);

bool isUtf8(std::string_view s);

// The code point at s[at] (at < s.size()), a malformed byte as one U+FFFD, and `at` moved past
// it: decodeUtf8 one step at a time.
char32_t decodeUtf8At(std::string_view s, std::size_t& at);

// Every code point, each malformed byte as one U+FFFD.
std::u32string decodeUtf8(std::string_view s);

// A surrogate or a value past U+10FFFF is written as U+FFFD, so the output is
// always well-formed.
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(std::u32string_view s);

// A file name as the system gives it (bytes, not always UTF-8) made fit to show: its
// well-formed UTF-8 kept, every other byte written as \xNN, and a backslash as \\ only where
// an escape is written at all, so that an ordinary name reads as it is.
std::string shownFileName(std::string_view bytes);

}  // namespace ormis::text
