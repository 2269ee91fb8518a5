// The texts the window-free parts compose (the marking line, the heading, the scheme
// button, colour names, the parameter lines and their tips, the dots' spoken names), as the
// window shows them in its language. In Russian they stay exactly as composed. In English
// each known word or phrase is looked up in the translation and what is left of a name is
// written in datasheet Latin; the stored remarks are data and stay as they are.
//
// The window-free parts cannot call tr(), so their words are listed for lupdate here, with
// the contexts they are translated in.
#pragma once

#include <QString>

#include <string_view>

namespace ormis::window {

// The marking line, the heading, the scheme button, a colour, a month, a spoken dot.
QString shownMarking(std::string_view composed);
// One of the six parameter lines.
QString shownLine(std::string_view line);
// A tooltip of the heading or a line: the remark stays, our own words are translated.
QString shownTip(std::string_view tip);
// What a screen reader hears: a dot's or swatch's full words, a line's quantity and value,
// a palette's name, a choice's result. Its parts are separated by ", ".
QString shownSpoken(std::string_view spoken);

}  // namespace ormis::window
