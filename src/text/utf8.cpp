#include "text/utf8.h"

namespace ormis::text {
namespace {

bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

std::optional<CodePoint> codePointAt(std::string_view s, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t length = utf8LengthOf(lead);
    if (length == 0 || at + length > s.size())
        return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || !isScalarValue(c))
        return std::nullopt;
    return CodePoint{c, length};
}

bool isUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = codePointAt(s, i);
        if (!c)
            return false;
        i += c->length;
    }
    return true;
}

char32_t decodeUtf8At(std::string_view s, std::size_t& at)
{
    if (const auto c = codePointAt(s, at)) {
        at += c->length;
        return c->value;
    }
    ++at;
    return kReplacementCharacter;
}

std::u32string decodeUtf8(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();)
        out.push_back(decodeUtf8At(s, i));
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (!isScalarValue(c))
        c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (const char32_t c : s)
        appendUtf8(out, c);
    return out;
}

std::string shownFileName(std::string_view bytes)
{
    if (isUtf8(bytes))
        return std::string(bytes);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t at = 0; at < bytes.size();) {
        if (auto c = codePointAt(bytes, at)) {
            if (bytes[at] == '\\')
                out += '\\';
            out.append(bytes.substr(at, c->length));
            at += c->length;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[at++]);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out;
}

}  // namespace ormis::text
