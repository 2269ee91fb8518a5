#include "marking/typed_name.h"

#include "marking/composed_names.h"
#include "marking/swatch_table.h"
#include "text/utf8.h"

#include <algorithm>
#include <tuple>

namespace ormis::marking {

namespace {

// Latin and Russian letters only: the names hold nothing else that has a case.
char32_t upper(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - (U'a' - U'A');
    if (c >= U'а' && c <= U'я')
        return c - (U'а' - U'А');
    if (c >= U'ѐ' && c <= U'џ')  // ё and its row
        return c - (U'ѐ' - U'Ѐ');
    return c;
}

// A byte-order mark pasted with a name (U+FEFF, from a file saved as "UTF-8 with BOM") is
// as invisible as a blank and goes with the blanks.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\uFEFF'; }

struct LetterPair {
    char32_t latin;
    char32_t cyrillic;
};

// The single letters as datasheets write them, both ways. Ж is written ZH too, and Т and П
// occur only in the КТ and КП at the start.
constexpr LetterPair kLetters[] = {{U'A', U'А'}, {U'B', U'Б'}, {U'V', U'В'}, {U'G', U'Г'}, {U'D', U'Д'}, {U'E', U'Е'},
                                   {U'J', U'Ж'}, {U'I', U'И'}, {U'K', U'К'}, {U'L', U'Л'}, {U'M', U'М'}};

char32_t cyrillicLetterFor(char32_t latin)
{
    for (const LetterPair& pair : kLetters)
        if (pair.latin == latin)
            return pair.cyrillic;
    return latin;
}

std::u32string latinLettersFor(char32_t cyrillic)
{
    if (cyrillic == U'Ж')
        return U"ZH";
    if (cyrillic == U'Т')
        return U"T";
    if (cyrillic == U'П')
        return U"P";
    for (const LetterPair& pair : kLetters)
        if (pair.cyrillic == cyrillic)
            return std::u32string(1, pair.latin);
    return std::u32string(1, cyrillic);
}

// The type's number, so that КТ3102 comes after КТ632 as the handbooks list them.
int typeNumber(std::string_view typeTag)
{
    int n = 0;
    for (const char c : typeTag)
        if (c >= '0' && c <= '9')
            n = n * 10 + (c - '0');
    return n;
}

}  // namespace

std::string nameFromTyped(std::string_view typed)
{
    std::u32string s;
    // A stray byte reads as U+FFFD: it matches nothing, like any other foreign sign.
    for (const char32_t c : text::decodeUtf8(typed))
        if (!isBlank(c))
            s.push_back(upper(c));
    std::u32string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        const bool afterLeadingK = i == 1 && (s[0] == U'K' || s[0] == U'К');
        if (afterLeadingK && c == U'T')
            out.push_back(U'Т');
        else if (afterLeadingK && c == U'P')
            out.push_back(U'П');
        else if (c == U'Z' && i + 1 < s.size() && s[i + 1] == U'H') {
            out.push_back(U'Ж');
            ++i;
        } else if (c == U'Z' && i + 1 == s.size())
            out.push_back(U'Ж');
        else
            out.push_back(cyrillicLetterFor(c));
    }
    return text::encodeUtf8(out);
}

std::string latinName(std::string_view name)
{
    std::u32string out;
    for (const char32_t c : text::decodeUtf8(name))
        out += latinLettersFor(c);
    return text::encodeUtf8(out);
}

NameCompletion::NameCompletion(const std::set<std::string>& recorded)
{
    std::vector<const NameMarking*> names;
    for (const NameMarking& m : composableNames())
        names.push_back(&m);
    const auto key = [&recorded](const NameMarking* m) {
        return std::make_tuple(!recorded.count(m->name), typeNumber(tag(m->type)), tag(m->type), m->letter);
    };
    std::stable_sort(names.begin(), names.end(),
                     [&key](const NameMarking* a, const NameMarking* b) { return key(a) < key(b); });
    for (const NameMarking* m : names)
        ordered_.push_back({m->name, recorded.count(m->name) > 0});
}

bool withinTypedLimit(std::string_view typed)
{
    std::size_t units = 0;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes add nothing; a four-byte sequence is two UTF-16 units.
        units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
        if (units > kTypedLimit)
            return false;
    }
    return true;
}

std::vector<Offer> NameCompletion::offers(std::string_view typed) const
{
    if (!withinTypedLimit(typed))
        return {};
    const std::string prefix = nameFromTyped(typed);
    std::vector<Offer> out;
    for (const Offer& offer : ordered_)
        if (offer.name.starts_with(prefix))
            out.push_back(offer);
    return out;
}

NameCompletion::Choice NameCompletion::choose(std::string_view typed) const
{
    const std::vector<Offer> fitting = offers(typed);
    if (fitting.size() == 1)
        return {Verdict::chosen, std::string(fitting.front().name)};
    return {fitting.empty() ? Verdict::none : Verdict::several, {}};
}

}  // namespace ormis::marking
