// The marking in a face's language, made here once for the window and the page. Without
// words they are the design's texts as src/marking composes them. With a face's words each
// text is made from its parts: the marking's words looked up whole, names written in
// datasheet Latin; nothing composed is taken apart again.
#pragma once

#include "marking/marking_state.h"
#include "marking/marking_texts.h"
#include "marking/spoken_marking.h"
#include "session/record_words.h"

#include <string>
#include <string_view>
#include <utility>

namespace ormis::session {

// The contexts the marking's words are translated in, beside those of the record's words.
inline constexpr char kMarkingWords[] = "Marking";
inline constexpr char kGuideWords[] = "WindowGuide";
inline constexpr char kSwatchPlace[] = "%1 из %2";

class MarkingWords {
public:
    explicit MarkingWords(Say say = {}) : say_(std::move(say)) {}

    // The face's words; empty for the design's Russian.
    const Say& say() const { return say_; }
    bool translated() const { return bool(say_); }

    // A text of the context, whole: its translation, or itself.
    std::string word(const char* context, std::string_view text) const;
    // A name the marking composes: КТ3102Л(И), or KT3102L(I).
    std::string name(std::string_view name) const;
    // One word or phrase of the marking (the scheme button, a colour, a month, a role).
    std::string marking(std::string_view text) const;
    // One of the words said to a screen reader (a palette's name, a colour in full), or a word
    // of the marking's own said as it is.
    std::string spoken(std::string_view text) const;
    // The label `transistor` and the heading `text1`.
    std::string markingLine(const marking::MarkingLine& line) const;
    std::string heading(const marking::Heading& heading) const;
    // What swatch i stands for: a type or letter as a name, a month as a word, a year.
    std::string meaning(int i) const;
    // What a screen reader hears of swatch i after its colour: its meaning in words a reader
    // neither drops nor mistakes for a syllable, and its place in the palette. "КТ503, 8 из 11",
    // "группа бэ, 2 из 11", "май, 5 из 12"; translated, the letters keep their Latin names:
    // "group G, 2 of 11". Empty for an index that is no swatch.
    std::string swatchDescription(int i) const;
    // Dot k as a screen reader names it; what the dots compose with whether the database has it.
    std::string dot(const marking::MarkingState& state, int k) const;
    std::string result(const std::string& name, marking::Answer answer) const;

private:
    Say say_;
};

}  // namespace ormis::session
