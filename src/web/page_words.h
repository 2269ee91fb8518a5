// The page's words in its language: in Russian the design's texts as the session composes
// them; in English each made from its parts as the desktop window makes its own (its
// window/shown_text), from the same translation: the marking's words looked up whole, names
// in datasheet Latin, the stored remarks left as they are, being data.
#pragma once

#include "marking/marking_state.h"
#include "marking/marking_texts.h"
#include "marking/spoken_marking.h"
#include "session/record_words.h"

#include <string>
#include <string_view>

namespace ormis::web {

class PageWords {
public:
    explicit PageWords(bool english = false) : english_(english) {}

    bool english() const { return english_; }
    // A text of the context, whole: its English, or itself.
    std::string word(std::string_view context, std::string_view text) const;
    // A name the marking composes: КТ3102Л(И), or KT3102L(I).
    std::string name(std::string_view name) const;
    // One word or phrase of the marking (the scheme button, a colour, a month, a role).
    std::string marking(std::string_view text) const;
    // One of the words said to a screen reader (a palette's name, a colour in full).
    std::string spoken(std::string_view text) const;
    std::string markingLine(const marking::MarkingLine& line) const;
    std::string heading(const marking::Heading& heading) const;
    // What swatch i stands for: a type or letter as a name, a month as a word, a year.
    std::string meaning(int i) const;
    // What a screen reader hears after swatch i's colour, as the desktop's swatch says it: its
    // meaning in words ("группа бэ" for a letter) and its place, "КТ503, 8 из 11".
    std::string swatchDescription(int i) const;
    // Dot k as a screen reader names it; what the dots compose with whether the database has it.
    std::string dot(const marking::MarkingState& state, int k) const;
    std::string result(const std::string& name, marking::Answer answer) const;
    // The words the record is told in: none (the design's Russian) in Russian.
    session::Say say() const;

private:
    bool english_;
};

}  // namespace ormis::web
