// The English of translations/ormis_en.ts, the desktop's translation, compiled into the web
// core at build time (english_words.cpp is made from the .ts by cmake/EnglishWords.cmake).
#pragma once

#include <string_view>

namespace ormis::web {

// The translation of source in context; empty where the .ts has none.
std::string_view englishOf(std::string_view context, std::string_view source);

}  // namespace ormis::web
