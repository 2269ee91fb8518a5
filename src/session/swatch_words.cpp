#include "session/swatch_words.h"

#include "marking/palette_table.h"
#include "marking/spoken_letters.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"

#include <utility>

namespace ormis::session {
namespace {

std::string word(const Say& say, const char* context, std::string_view w)
{
    return say ? say(context, w) : std::string(w);
}

std::string name(std::string_view n, Names names)
{
    return names == Names::Latin ? marking::latinName(n) : std::string(n);
}

// A month is a word of the marking; a type or a letter is a name.
std::string meaning(int i, const marking::Palette& run, const Say& say, Names names)
{
    if (run.role == marking::PaletteRole::Month)
        return word(say, kMarkingWords, marking::swatchMeaning(i));
    if (run.role != marking::PaletteRole::Letter)
        return name(marking::swatchMeaning(i), names);
    // Latin letters read as letters; Cyrillic ones are said by their names.
    if (names == Names::Latin)
        return word(say, kSpokenWords, marking::kGroupWord) + ' ' + marking::latinName(marking::tag(i));
    return marking::spokenLetterMeaning(marking::tag(i));
}

}  // namespace

std::string swatchDescription(int i, const Say& say, Names names)
{
    const int p = marking::palette(i);
    if (p < 0)
        return {};
    const marking::Palette& run = marking::kPalettes[p];
    std::string place = word(say, kGuideWords, kSwatchPlace);
    for (const auto& [mark, number] : {std::pair{"%1", i - run.first + 1}, std::pair{"%2", run.count()}}) {
        const auto at = place.find(mark);
        if (at != std::string::npos)
            place.replace(at, 2, std::to_string(number));
    }
    return meaning(i, run, say, names) + ", " + place;
}

}  // namespace ormis::session
