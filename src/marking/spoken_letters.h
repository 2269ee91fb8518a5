// A group letter as a screen reader should say it: by the letter's name. Read alone, a
// one-letter text is taken for a syllable or a word ("Б" is said "бы", "В" as the preposition
// "в"), and a reader drops a description that the swatch's name already holds ("Г" inside
// "голубой"), so a letter swatch is described as "группа бэ".
#pragma once

#include <string>
#include <string_view>

namespace ormis::marking {

// "Б" -> "бэ", "Л(И)" -> "эль и", "М(К)" -> "эм ка"; a letter without a name stays as it is.
std::string letterNames(std::string_view letters);

// What a letter swatch means, said: "группа бэ".
inline constexpr char kGroupWord[] = "группа";
std::string spokenLetterMeaning(std::string_view letters);

}  // namespace ormis::marking
