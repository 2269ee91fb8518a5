#include "jet/read/text_decoder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>

#include "jet/codepage.h"
#include "text/utf8.h"

namespace ormis::jet {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

void appendUtf16Units(std::span<const std::uint8_t> bytes, std::string& out)
{
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        char32_t u = static_cast<char32_t>(bytes[i] | bytes[i + 1] << 8);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
            char32_t low = static_cast<char32_t>(bytes[i] | bytes[i + 1] << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                text::appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            out += kReplacement;
        else
            text::appendUtf8(out, u);
    }
    if (i < bytes.size())
        out += kReplacement;  // an odd byte left over
}

}  // namespace

void appendUtf16leAsUtf8(std::span<const std::uint8_t> bytes, std::string& out)
{
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE) {
        appendUtf16Units(bytes, out);
        return;
    }
    // Compressed form: runs of one-byte characters (high byte 0) and of
    // two-byte units, each run switched by a 0x00 byte; it starts compressed.
    bool compressed = true;
    std::size_t i = 2;
    while (i < bytes.size()) {
        if (bytes[i] == 0) {
            compressed = !compressed;
            ++i;
        } else if (compressed) {
            text::appendUtf8(out, bytes[i]);
            ++i;
        } else {
            std::size_t start = i;
            while (i + 1 < bytes.size() && bytes[i] != 0)
                i += 2;
            // a run of units ends at a 0x00 that is the first byte of a pair position
            appendUtf16Units(bytes.subspan(start, i - start), out);
            if (i + 1 == bytes.size() && bytes[i] != 0) {
                out += kReplacement;
                ++i;
            }
        }
    }
}

TextDecoder TextDecoder::ucs2() { return TextDecoder{}; }

TextDecoder TextDecoder::builtIn(int codePage)
{
    TextDecoder d;
    d.kind_ = Kind::Table;
    for (int b = 0; b < 256; ++b) {
        const std::uint8_t byte = static_cast<std::uint8_t>(b);
        std::string s = decodeSingleByte(std::span(&byte, 1), codePage).value_or(kReplacement);
        Utf8Char& c = d.table_[b];
        c.length = static_cast<std::uint8_t>(s.size() <= 3 ? s.size() : 3);
        for (std::size_t k = 0; k < c.length; ++k)
            c.bytes[k] = s[k];
    }
    d.findBytesOfCharacters();
    return d;
}

std::uint32_t TextDecoder::packed(const char* utf8, std::size_t length)
{
    std::uint32_t word = static_cast<std::uint32_t>(length) << 24;
    for (std::size_t k = 0; k < length; ++k)
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[k])) << (16 - 8 * k);
    return word;
}

void TextDecoder::findBytesOfCharacters()
{
    byteOf_.clear();
    // Each byte's character must stand on its own as UTF-8 (one lead byte and its continuations),
    // so that a decoded text splits back into its bytes' characters one way only.
    for (const Utf8Char& c : table_)
        if (c.length == 0 || text::utf8LengthOf(static_cast<unsigned char>(c.bytes[0])) != c.length)
            return;
    for (int b = 0; b < 256; ++b)
        byteOf_.emplace_back(packed(table_[b].bytes.data(), table_[b].length), b);
    std::sort(byteOf_.begin(), byteOf_.end());
    // Where two bytes decode to one character, that character has no byte of its own.
    std::vector<std::pair<std::uint32_t, int>> once;
    for (std::size_t i = 0; i < byteOf_.size(); ++i) {
        if (!once.empty() && once.back().first == byteOf_[i].first)
            once.back().second = -1;
        else
            once.push_back(byteOf_[i]);
    }
    byteOf_ = std::move(once);
}

std::optional<TextDecoder> TextDecoder::iconv(std::string name)
{
    iconv_t cd = ::iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    ::iconv_close(cd);
    TextDecoder d;
    d.kind_ = Kind::Iconv;
    d.iconvName_ = std::move(name);
    return d;
}

bool TextDecoder::equals(std::span<const std::uint8_t> bytes, std::string_view utf8, std::string& scratch) const
{
    if (kind_ != Kind::Table) {
        decode(bytes, scratch);
        return scratch == utf8;
    }
    // A search compares every record's key this way; most differ within a few characters.
    std::size_t at = 0;
    for (std::uint8_t b : bytes) {
        const Utf8Char& c = table_[b];
        if (c.length > utf8.size() - at)
            return false;
        // One to three bytes: compared in line, a call would cost more than the comparison.
        for (std::size_t k = 0; k < c.length; ++k)
            if (utf8[at + k] != c.bytes[k])
                return false;
        at += c.length;
    }
    return at == utf8.size();
}

std::optional<std::string> TextDecoder::onlyBytesOf(std::string_view utf8) const
{
    if (kind_ != Kind::Table || byteOf_.empty())
        return std::nullopt;
    std::string bytes;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t length = text::utf8LengthOf(static_cast<unsigned char>(utf8[at]));
        // No character of a table is longer than three bytes.
        if (length == 0 || length > 3 || length > utf8.size() - at)
            return std::nullopt;
        const std::uint32_t key = packed(utf8.data() + at, length);
        const auto found = std::lower_bound(byteOf_.begin(), byteOf_.end(), std::pair{key, -1});
        if (found == byteOf_.end() || found->first != key || found->second < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(found->second));
        at += length;
    }
    return bytes;
}

void TextDecoder::decode(std::span<const std::uint8_t> bytes, std::string& out) const
{
    out.clear();
    switch (kind_) {
    case Kind::Ucs2: appendUtf16leAsUtf8(bytes, out); return;
    case Kind::Table: {
        // This runs for every record a lookup visits. The characters are
        // written straight into the string, sized first, one word each: three
        // bytes to spare after the last character spare it a slower copy,
        // unless they alone would take the string off its inline buffer.
        std::size_t length = 0;
        for (std::uint8_t b : bytes)
            length += table_[b].length;
        const std::size_t inlineCapacity = std::string().capacity();
        const std::size_t spare = length > inlineCapacity || length + 3 <= inlineCapacity ? 3 : 0;
        out.resize(length + spare);
        char* dst = out.data();
        char* const end = dst + length + spare;
        for (std::uint8_t b : bytes) {
            const Utf8Char& c = table_[b];
            if (end - dst >= 4) {
                std::memcpy(dst, &c, sizeof c);
            } else {
                for (std::size_t k = 0; k < c.length; ++k)
                    dst[k] = c.bytes[k];
            }
            dst += c.length;
        }
        out.resize(length);
        return;
    }
    case Kind::Iconv: {
        // A converter per call: iconv state is not shareable between threads, and
        // only code pages without a built-in table come this way.
        iconv_t cd = ::iconv_open("UTF-8", iconvName_.c_str());
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            out = kReplacement;
            return;
        }
        char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
        std::size_t inLeft = bytes.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t r = ::iconv(cd, &in, &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                out += kReplacement;  // an invalid or cut-off sequence: skip one byte
                ++in;
                --inLeft;
                ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        ::iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        ::iconv_close(cd);
        return;
    }
    }
}

int codePageNumberOf(std::string_view name)
{
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string_view rest = upper;
    for (std::string_view prefix : {"WINDOWS-", "WINDOWS", "WIN-", "WIN", "CP-", "CP", "MS"}) {
        if (rest.substr(0, prefix.size()) == prefix) {
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty() || rest.size() > 5)
        return 0;
    int n = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace {

std::optional<TextDecoder> decoderForName(const std::string& name)
{
    int number = codePageNumberOf(name);
    if (number != 0) {
        if (isKnownCodePage(number))
            return TextDecoder::builtIn(number);
        return TextDecoder::iconv("CP" + std::to_string(number));
    }
    return TextDecoder::iconv(name);
}

}  // namespace

std::optional<TextDecoder> chooseTextDecoder(const JetFormat& format, const std::optional<std::string>& callerCharset,
                                             const std::optional<std::string>& westernHeaderCharset, int headerCodePage)
{
    if (format.textEncoding == TextEncoding::Ucs2)
        return TextDecoder::ucs2();
    if (callerCharset && !callerCharset->empty())
        return decoderForName(*callerCharset);
    if (const char* env = std::getenv("MDB_JET3_CHARSET"); env && *env) {
        if (auto d = decoderForName(env))
            return d;
    }
    if ((headerCodePage == 0 || headerCodePage == 1252) && westernHeaderCharset && !westernHeaderCharset->empty())
        return decoderForName(*westernHeaderCharset);
    if (headerCodePage > 0) {
        if (auto d = decoderForName(std::to_string(headerCodePage)))
            return d;
    }
    return TextDecoder::builtIn(1252);
}

}  // namespace ormis::jet
