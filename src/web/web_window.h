// The web page's face of the session: what the page shows of it, in the page's words. The
// page and the native reference program (ormis-web-state) both drive one of these and show
// what it holds; the session itself is the desktop window's.
#pragma once

#include "marking/colours.h"
#include "marking/marking_state.h"
#include "session/record_words.h"
#include "session/session.h"
#include "web/page_words.h"
#include "window/element_table.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ormis::web {

// The keys the page hands on, by their code: the order of session::Key, as the page's
// KeyboardEvent.key names them.
inline constexpr const char* kKeyNames[] = {" ", "Enter", "Escape", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"};

// What the session tells the page as it happens, kept for the page's words: the marking line
// and the heading as parts.
struct MarkingParts final : session::SessionView {
    void setMarkingLine(const marking::MarkingLine& text) override { line = text; }
    void setHeading(const marking::Heading& text) override { heading = text; }
    marking::MarkingLine line;
    marking::Heading heading;
};

class WebWindow {
public:
    // The start-up from the default marking on. False with error() set when it fails.
    bool open(const std::filesystem::path& databaseFile);
    // The engine's message, as the desktop's message box words it, in the page's language;
    // empty while all is well.
    std::string error() const;

    // A press at the centre of dot k, through the scheme's hit test.
    void pressDot(int k) { session.pressDot(k); }
    void chooseSwatch(int i);
    void switchScheme() { session.sw_Click(); }
    // Esc on a dot or a swatch: the palette closes, nothing else changes.
    void escape(int p) { session.escape(p); }
    // Keys on dot k and on swatch i, by the codes of keyCodes(); the focus they leave is in the state.
    void dotKey(int k, int key) { session.dotKey(k, keyOf(key)); }
    void swatchKey(int i, int key);
    void escapeFinder() { session.escapeFinder(); }
    static session::Key keyOf(int key);
    // The finder's Enter: what it takes, or the message for a text that takes nothing.
    // chosen: the clicks that compose the name have been made.
    struct FindResult {
        bool chosen;
        std::string message;
    };
    FindResult find(std::string_view typed);

    // "ru" or "en"; the page's words follow it.
    void setLanguage(std::string_view code)
    {
        if (code == "ru" || code == "en")
            language = std::string(code);
    }
    bool english() const { return language == "en"; }
    PageWords words() const { return PageWords(english()); }

    bool isPaletteOpen(int p) const { return session.isOpen(p); }
    std::string heading() const { return words().heading(parts.heading); }
    std::string markingLine() const { return words().markingLine(parts.line); }
    std::string schemeCaption() const { return words().marking(session.schemeCaption()); }
    session::Lines lines() const { return session::shownLines(session.record(), words().say()); }
    session::Tips tips() const { return session::tipsOf(session.record(), words().say()); }
    marking::Colour dotFill(int k) const { return session.dotFill(k); }
    bool dotVisible(int k) const { return session.dotVisible(k); }
    const window::ElementTable& elements() const { return session.el; }
    const marking::ColourSet& colours() const { return session.colours; }
    const marking::MarkingState& marking() const { return session.marking; }

    MarkingParts parts;
    session::Session session{&parts};
    std::string language = "ru";
};

}  // namespace ormis::web
