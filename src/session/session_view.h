// What a face is told while the session handles an event, in the order it happens: the
// window's controls follow it one operation at a time, as the design orders them (a dot is
// focused before it takes its new colour; the heading is set before the lookup runs).
// Every operation does nothing unless the face overrides it: the web page and --name read
// the session's state afterwards instead.
#pragma once

#include "jet/error.h"
#include "lookup/record.h"
#include "marking/colours.h"
#include "marking/marking_texts.h"

#include <string>

namespace ormis::session {

// Where the keyboard's focus goes after an action.
struct Focus {
    enum class On {
        unchanged,
        dot,     // the dot of palette `index`
        swatch,  // swatch `index`
        back,    // where it was before the finder opened
    };
    On on = On::unchanged;
    int index = -1;
    bool operator==(const Focus&) const = default;
};

class SessionView {
public:
    virtual ~SessionView() = default;

    virtual void openPalette(int /*p*/) {}
    virtual void closePalette(int /*p*/) {}
    virtual void setDotFill(int /*k*/, marking::Colour /*colour*/) {}
    virtual void setDotVisible(int /*k*/, bool /*visible*/) {}
    // The label `transistor`, under the package, in parts (the session keeps the composed text).
    virtual void setMarkingLine(const marking::MarkingLine& /*line*/) {}
    // The label `text1`, above the parameter lines.
    virtual void setHeading(const marking::Heading& /*heading*/) {}
    virtual void setSchemeCaption(const std::string& /*text*/) {}
    virtual void hideUp() {}
    virtual void hideDown() {}
    // The record the lookup left (found or not), once per lookup.
    virtual void showRecord(const lookup::Record& /*record*/) {}
    virtual void moveFocus(const Focus& /*focus*/) {}
    // A lookup met an engine error after start-up: the program ends once the user is told.
    virtual void lookupFailed(const jet::JetError& /*error*/) {}
};

}  // namespace ormis::session
