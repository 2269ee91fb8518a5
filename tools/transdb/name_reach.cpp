#include "transdb/name_reach.h"

#include <vector>

#include "marking/composed_names.h"
#include "marking/swatch_table.h"
#include "text/utf8.h"

namespace transdb {
namespace {

using namespace ormis;

// Capital Latin letters drawn like the Cyrillic capitals the composed names use; a small one
// stands for the small Cyrillic letter, which the case step then tells of.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'A', U'А'}, {U'B', U'В'}, {U'C', U'С'}, {U'E', U'Е'}, {U'H', U'Н'}, {U'K', U'К'},
    {U'M', U'М'}, {U'O', U'О'}, {U'P', U'Р'}, {U'T', U'Т'}, {U'X', U'Х'},
};

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\r' || c == U'\n'; }

char32_t upperCyrillic(char32_t c)
{
    if (c >= U'а' && c <= U'я')
        return c - (U'а' - U'А');
    return c == U'ё' ? U'Ё' : c;
}

bool composed(const std::u32string& name) { return marking::markingOf(text::encodeUtf8(name)).has_value(); }

// The longest type code the name begins with, if any.
std::string typeItBegins(std::string_view name)
{
    std::string best;
    for (const marking::NameMarking& m : marking::composableNames()) {
        const std::string_view type = marking::tag(m.type);
        if (type.size() > best.size() && name.substr(0, type.size()) == type)
            best = type;
    }
    return best;
}

}  // namespace

std::optional<std::string> whyNoMarkingComposes(std::string_view name)
{
    std::u32string text = text::decodeUtf8(name);
    if (composed(text))
        return std::nullopt;
    std::vector<std::string> reasons;
    // Each fault put right in turn, so that a name with two of them is told both.
    std::u32string unblanked;
    for (char32_t c : text)
        if (!isBlank(c))
            unblanked += c;
    if (unblanked != text)
        reasons.push_back("пробелы");
    text = unblanked;
    std::string latin;
    for (char32_t& c : text) {
        const bool small = c >= U'a' && c <= U'z';
        const char32_t capital = small ? c - (U'a' - U'A') : c;
        for (const auto& [from, to] : kLookAlikes)
            if (capital == from) {
                latin += (latin.empty() ? "" : ", ") + std::string(1, static_cast<char>(c));
                c = small ? to + (U'а' - U'А') : to;
            }
    }
    if (!latin.empty())
        reasons.push_back("латинские буквы " + latin + " вместо кириллических");
    std::u32string upper = text;
    for (char32_t& c : upper)
        c = upperCyrillic(c);
    if (upper != text && composed(upper)) {
        reasons.push_back("строчные буквы");
        text = upper;
    }
    const std::string fixed = text::encodeUtf8(text);
    if (composed(text)) {
        std::string why;
        for (const std::string& r : reasons)
            why += (why.empty() ? "" : ", ") + r;
        return why + " (маркировка составляет «" + fixed + "»)";
    }
    const std::string type = typeItBegins(fixed);
    if (!type.empty())
        return "неизвестная группа «" + fixed.substr(type.size()) + "» у типа «" + type + "»";
    return std::string("неизвестный тип");
}

}  // namespace transdb
