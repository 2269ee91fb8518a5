#include "web/page_words.h"

#include "marking/palette_table.h"
#include "marking/spoken_letters.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"
#include "session/swatch_words.h"
#include "web/english_words.h"
#include "web/page_texts.h"

#include <utility>

namespace ormis::web {
namespace {

constexpr char kMarking[] = "Marking";
constexpr char kSpoken[] = "Spoken";
// The heading is a phrase around the name, whose order English turns round.
constexpr char kHeadingPhrase[] = "Параметры транзистора %1";

}  // namespace

std::string PageWords::word(std::string_view context, std::string_view text) const
{
    if (!english_)
        return std::string(text);
    const std::string_view found = englishOf(context, text);
    return std::string(found.empty() ? text : found);
}

std::string PageWords::name(std::string_view name) const
{
    return english_ ? marking::latinName(name) : std::string(name);
}

std::string PageWords::marking(std::string_view text) const { return word(kMarking, text); }

// A spoken word of the marking's own may be translated in either context.
std::string PageWords::spoken(std::string_view text) const
{
    if (english_ && englishOf(kSpoken, text).empty())
        return marking(text);
    return word(kSpoken, text);
}

// Blanks stay where they are: the date's separators count, and the year's tag brings its own.
std::string PageWords::markingLine(const marking::MarkingLine& line) const
{
    if (!english_)
        return marking::composedLine(line);
    std::string text = name(line.name);
    if (line.month < 0 || line.year < 0)
        return text;
    const std::string separator(marking::kDateSeparator);
    text += separator + marking(marking::tag(line.month));
    if (line.afterSwitch)
        text += separator;
    return text + std::string(marking::tag(line.year));
}

std::string PageWords::heading(const marking::Heading& heading) const
{
    if (!english_)
        return marking::composedHeading(heading);
    if (!heading.full)
        return name(heading.name);
    std::string phrase = marking(kHeadingPhrase);
    const auto at = phrase.find("%1");
    return at == std::string::npos ? phrase : phrase.replace(at, 2, name(heading.name));
}

std::string PageWords::meaning(int i) const
{
    const int p = marking::palette(i);
    if (p >= 0 && marking::kPalettes[p].role == marking::PaletteRole::Month)
        return marking(marking::swatchMeaning(i));
    return name(marking::swatchMeaning(i));
}

std::string PageWords::swatchDescription(int i) const
{
    return session::swatchDescription(i, say(), english_ ? session::Names::Latin : session::Names::Cyrillic);
}

std::string PageWords::dot(const marking::MarkingState& state, int k) const
{
    if (!english_)
        return marking::dotDescription(state, k);
    const int p = marking::paletteOfDot(k);
    if (p < 0)
        return {};
    const std::string role = marking(marking::paletteRole(p));
    const int i = marking::chosenSwatch(state, p);
    if (marking::palette(i) != p)
        return role;
    return role + ", " + spoken(marking::spokenColour(i)) + ", " + meaning(i);
}

std::string PageWords::result(const std::string& composed, marking::Answer answer) const
{
    if (!english_)
        return marking::spokenResult(composed, answer);
    return name(composed) + ", " + spoken(marking::answerWords(answer));
}

session::Say PageWords::say() const
{
    if (!english_)
        return {};
    return [](const char* context, std::string_view w) {
        const std::string_view found = englishOf(context, w);
        return std::string(found.empty() ? w : found);
    };
}

}  // namespace ormis::web
