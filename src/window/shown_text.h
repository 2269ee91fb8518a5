// The texts the window-free marking and record are told in, as the window shows them in its
// language. In Russian they are the design's texts. In English each is made from its parts:
// the marking's words are looked up whole in the translation, names are written in datasheet
// Latin, and the stored remarks stay as they are, being data. Nothing composed is taken apart.
//
// The window-free parts cannot call tr(), so their words are listed for lupdate in the .cpp,
// with the contexts they are translated in.
#pragma once

#include "marking/marking_state.h"
#include "marking/marking_texts.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace ormis::window {

// A name the marking composes: КТ3102Л(И), or KT3102L(I) in English.
QString shownName(std::string_view name);
// One word or phrase of the marking (the scheme button, a colour, a month, a role), whole.
QString shownWord(std::string_view text);
// One of the words said to a screen reader (a palette's name, a colour in full, "есть в базе"), whole.
QString shownSpokenWord(std::string_view text);
// The label `transistor` and the heading `text1`.
QString shownMarkingLine(const marking::MarkingLine& line);
QString shownHeading(const marking::Heading& heading);
// What swatch i stands for: a type or letter as a name, a month as a word, a year.
QString shownMeaning(int i);
// Dot k as a screen reader names it, and what the dots compose with whether the database has it.
QString shownDot(const marking::MarkingState& state, int k);
QString shownResult(const std::string& name, bool inDatabase);
// The words the record is told in (session/record_words.h, its Say) in the window's language:
// none (the design's Russian) in Russian.
std::function<std::string(const char* context, std::string_view word)> shownWords();

}  // namespace ormis::window
