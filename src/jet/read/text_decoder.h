// Turns the bytes of a Text or Memo value, or of a table or column name,
// into UTF-8 (docs/jet-format.md "Text"). Jet 4 text is UTF-16LE, possibly in
// the compressed form; Jet 3 text is single-byte in a code page chosen when
// the database is opened.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jet/error.h"
#include "jet/format.h"

namespace ormis::jet {

class TextDecoder {
public:
    static TextDecoder ucs2();
    // A code page with a built-in table (1251, 1252).
    static TextDecoder builtIn(int codePage);
    // Any character set glibc's iconv knows ("GBK", "CP1250", ...); nullopt if it knows none.
    static std::optional<TextDecoder> iconv(std::string name);

    // Replaces out with the UTF-8 of bytes. Undecodable input becomes U+FFFD.
    void decode(std::span<const std::uint8_t> bytes, std::string& out) const;
    std::string decode(std::span<const std::uint8_t> bytes) const
    {
        std::string s;
        decode(bytes, s);
        return s;
    }
    // Whether bytes decode to exactly utf8. A code page with a table compares as it goes and
    // stops at the first character that differs; other encodings are decoded into scratch.
    bool equals(std::span<const std::uint8_t> bytes, std::string_view utf8, std::string& scratch) const;
    // The one byte string that decodes to exactly utf8, when there is only one: a code page with a
    // table whose every character has a single byte. nullopt when a character has no byte or more
    // than one (U+FFFD for bytes the code page leaves undefined), for UTF-16, which can write the
    // same text compressed or not, and for iconv. A key compared often is compared as these bytes.
    std::optional<std::string> onlyBytesOf(std::string_view utf8) const;

private:
    enum class Kind { Ucs2, Table, Iconv };
    // The length last: the four bytes are copied as one word wherever the
    // string has room for it, the length landing where the next character goes.
    struct Utf8Char {
        std::array<char, 3> bytes;
        std::uint8_t length;
    };
    // The table's characters for onlyBytesOf, each as its UTF-8 packed into a word with the byte
    // that decodes to it (-1 where more than one does), sorted; empty where some character does
    // not stand on its own as UTF-8. Found once: a scan asks for the bytes of each name looked up.
    static std::uint32_t packed(const char* utf8, std::size_t length);
    void findBytesOfCharacters();

    Kind kind_ = Kind::Ucs2;
    std::array<Utf8Char, 256> table_{};
    std::vector<std::pair<std::uint32_t, int>> byteOf_;
    std::string iconvName_;
};

// "1251", "CP1251", "windows-1251", "WIN1251" name a code page by number; 0 otherwise.
int codePageNumberOf(std::string_view charsetName);

// Jet 3: the caller's character set if given and not empty (nullopt if it
// names none iconv knows), else MDB_JET3_CHARSET if usable, else, for a header
// that names code page 1252 or none, westernHeaderCharset if given, else the
// header's code page, else Windows-1252. Jet 4: UTF-16.
std::optional<TextDecoder> chooseTextDecoder(const JetFormat& format, const std::optional<std::string>& callerCharset,
                                             const std::optional<std::string>& westernHeaderCharset,
                                             int headerCodePage);

// UTF-16LE (or its compressed form, marked by FF FE) to UTF-8.
void appendUtf16leAsUtf8(std::span<const std::uint8_t> bytes, std::string& out);

}  // namespace ormis::jet
