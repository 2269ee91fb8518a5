#include "web/page_words.h"

#include "web/english_words.h"

namespace ormis::web {

PageWords::PageWords(bool english) : session::MarkingWords(english ? englishSay() : session::Say{}) {}

session::Say englishSay()
{
    return [](const char* context, std::string_view w) {
        const std::string_view found = englishOf(context, w);
        return std::string(found.empty() ? w : found);
    };
}

}  // namespace ormis::web
