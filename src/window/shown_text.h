// The texts the window-free marking composes (the marking line, the heading, the scheme
// button, colour names, the dots' spoken names) as the window shows them in its language, and
// the words the record is told in. In Russian they stay exactly as composed. In English
// each known word or phrase is looked up in the translation and what is left of a name is
// written in datasheet Latin; the stored remarks are data and stay as they are.
//
// The window-free parts cannot call tr(), so their words are listed for lupdate here, with
// the contexts they are translated in.
#pragma once

#include "session/record_words.h"

#include <QString>

#include <string_view>

namespace ormis::window {

// The marking line, the heading, the scheme button, a colour, a month, a spoken dot.
QString shownMarking(std::string_view composed);
// The words the record is told in (session/record_words.h) in the window's language: none
// (the design's Russian) in Russian.
session::Say shownWords();
// What a screen reader hears: a dot's or swatch's full words, a line's quantity and value,
// a palette's name, a choice's result. Its parts are separated by ", ".
QString shownSpoken(std::string_view spoken);

}  // namespace ormis::window
