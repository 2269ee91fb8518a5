#include "session/marking_words.h"

#include "marking/palette_table.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"
#include "session/swatch_words.h"

namespace ormis::session {
namespace {

// The heading is a phrase around the name, whose order a translation may turn round.
constexpr char kHeadingPhrase[] = "Параметры транзистора %1";

}  // namespace

std::string MarkingWords::word(const char* context, std::string_view text) const
{
    return say_ ? say_(context, text) : std::string(text);
}

std::string MarkingWords::name(std::string_view name) const
{
    return say_ ? marking::latinName(name) : std::string(name);
}

std::string MarkingWords::marking(std::string_view text) const { return word(kMarkingWords, text); }

std::string MarkingWords::spoken(std::string_view text) const
{
    std::string said = word(kSpokenWords, text);
    return said != text ? said : marking(text);
}

// Blanks stay where they are: the date's separators count, and the year's tag brings its own.
std::string MarkingWords::markingLine(const marking::MarkingLine& line) const
{
    if (!say_)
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

std::string MarkingWords::heading(const marking::Heading& heading) const
{
    if (!say_)
        return marking::composedHeading(heading);
    if (!heading.full)
        return name(heading.name);
    std::string phrase = marking(kHeadingPhrase);
    const auto at = phrase.find("%1");
    return at == std::string::npos ? phrase : phrase.replace(at, 2, name(heading.name));
}

std::string MarkingWords::meaning(int i) const
{
    const int p = marking::palette(i);
    if (p >= 0 && marking::kPalettes[p].role == marking::PaletteRole::Month)
        return marking(marking::swatchMeaning(i));
    return name(marking::swatchMeaning(i));
}

std::string MarkingWords::swatchDescription(int i) const
{
    return session::swatchDescription(i, say_, say_ ? Names::Latin : Names::Cyrillic);
}

std::string MarkingWords::dot(const marking::MarkingState& state, int k) const
{
    if (!say_)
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

std::string MarkingWords::result(const std::string& composed, marking::Answer answer) const
{
    if (!say_)
        return marking::spokenResult(composed, answer);
    return name(composed) + ", " + spoken(marking::answerWords(answer));
}

}  // namespace ormis::session
