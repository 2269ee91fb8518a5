#include "transdb/printable.h"

#include "text/utf8.h"

namespace transdb {

std::string printable(std::string_view text)
{
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = ormis::text::codePointAt(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (c && c->value >= 0x20 && c->value != 0x7F) {
            out.append(text.substr(i, c->length));
            i += c->length;
            continue;
        }
        switch (byte) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
        }
        ++i;
    }
    return out;
}

}  // namespace transdb
