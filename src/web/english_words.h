// The English of translations/ormis_en.ts, the desktop's translation, compiled into the web
// core at build time (english_words.cpp is made from the .ts by cmake/EnglishWords.cmake).
#pragma once

#include <string_view>
#include <vector>

namespace ormis::web {

// The translation of source in context; empty where the .ts has none.
std::string_view englishOf(std::string_view context, std::string_view source);

// Every translated text of context, in the file's order.
struct EnglishEntry {
    std::string_view source, translation;
};
std::vector<EnglishEntry> englishEntries(std::string_view context);

}  // namespace ormis::web
