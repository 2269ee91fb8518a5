#include "session/marking_words.h"

#include "marking/palette_table.h"
#include "marking/spoken_letters.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"

#include <utility>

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

// A month is a word of the marking; a type or a letter is a name. Latin letters read as letters;
// Cyrillic ones are said by their names.
std::string MarkingWords::swatchDescription(int i) const
{
    const int p = marking::palette(i);
    if (p < 0)
        return {};
    const marking::Palette& run = marking::kPalettes[p];
    std::string said;
    if (run.role == marking::PaletteRole::Month)
        said = marking(marking::swatchMeaning(i));
    else if (run.role != marking::PaletteRole::Letter)
        said = name(marking::swatchMeaning(i));
    else if (say_)
        said = word(kSpokenWords, marking::kGroupWord) + ' ' + marking::latinName(marking::tag(i));
    else
        said = marking::spokenLetterMeaning(marking::tag(i));
    std::string place = word(kGuideWords, kSwatchPlace);
    for (const auto& [mark, number] : {std::pair{"%1", i - run.first + 1}, std::pair{"%2", run.count()}}) {
        const auto at = place.find(mark);
        if (at != std::string::npos)
            place.replace(at, 2, std::to_string(number));
    }
    return said + ", " + place;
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
