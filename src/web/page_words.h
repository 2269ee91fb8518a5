// The page's words in its language: the session's marking words, in English from the
// desktop's translation compiled into the core (english_words), the stored remarks left as
// they are, being data.
#pragma once

#include "session/marking_words.h"
#include "session/record_words.h"

#include <string>
#include <string_view>

namespace ormis::web {

class PageWords : public session::MarkingWords {
public:
    explicit PageWords(bool english = false);

    bool english() const { return translated(); }
};

// The words of translations/ormis_en.ts, each looked up whole in its context.
session::Say englishSay();

}  // namespace ormis::web
