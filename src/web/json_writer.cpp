#include "web/json_writer.h"

#include <cmath>
#include <cstdio>

namespace ormis::web {

void JsonWriter::separate()
{
    if (!first_)
        out_ += ',';
    first_ = false;
}

JsonWriter& JsonWriter::open(char bracket)
{
    separate();
    out_ += bracket;
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    out_ += bracket;
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    value(name);
    out_ += ':';
    first_ = true;
    return *this;
}

// UTF-8 passes through; only the quote, the backslash and control characters are escaped.
JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    out_ += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\t': out_ += "\\t"; break;
        case '\r': out_ += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
    return *this;
}

// Geometry is whole twips or halves of them: at most one decimal place, written with a
// period whatever the locale, as JSON wants it.
JsonWriter& JsonWriter::value(double number)
{
    separate();
    const double tenths = std::round(number * 10);
    const long long whole = static_cast<long long>(tenths) / 10;
    const long long fraction = static_cast<long long>(std::fabs(tenths)) % 10;
    if (tenths < 0 && whole == 0)
        out_ += '-';
    out_ += std::to_string(whole);
    if (fraction != 0)
        out_ += '.' + std::to_string(fraction);
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json)
{
    separate();
    out_ += json;
    return *this;
}

}  // namespace ormis::web
