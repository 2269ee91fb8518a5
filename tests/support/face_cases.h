// Sequences of events, and the state they leave, for the test that drives the session through
// every face: the core itself, the web page's window, the desktop's Form1 and --name. Steps:
//
//   dot:K          a press at the centre of dot K
//   swatch:I       a click on swatch I
//   scheme         the scheme button
//   key:dot:K:KEY  a key on dot K (enter, space, escape)
//   key:sw:I:KEY   a key on swatch I (up, down, left, right, enter, space, escape)
//   find:TEXT      the finder's Enter on TEXT
//   escfind        the finder opened, then Esc
#pragma once

#include "lookup_fixture.h"
#include "session/record_words.h"
#include "session/session.h"

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ormis::test {

struct FaceCase {
    const char* name;
    bool brokenDatabase;  // the table lacks "Uke", first read at the scheme switch
    std::vector<std::string> steps;
    // Only keys and finds move the focus; a click leaves it where the toolkit puts it.
    bool checksFocus;
};

inline std::vector<FaceCase> faceCases()
{
    return {
        {"start-up", false, {}, true},
        {"a type and a letter by the mouse", false, {"dot:7", "swatch:3", "dot:6", "swatch:12"}, false},
        {"a palette replaced by the other", false, {"dot:7", "dot:6"}, false},
        {"four dots, every palette", false,
         {"scheme", "dot:8", "swatch:31", "dot:9", "swatch:33", "dot:10", "swatch:44", "dot:11", "swatch:63"}, false},
        {"keys: open, move, wrap, choose", false,
         {"key:dot:7:enter", "key:sw:6:down", "key:sw:7:down", "key:sw:8:enter"}, true},
        {"keys: open, move, Esc changes nothing", false,
         {"key:dot:6:space", "key:sw:11:up", "key:sw:21:escape"}, true},
        {"Esc on a dot closes its palette", false, {"dot:7", "key:dot:7:escape"}, false},
        {"find a two-dot name", false, {"find:kt3102l(i)"}, true},
        {"find a four-dot name, month and year kept", false,
         {"scheme", "dot:10", "swatch:46", "scheme", "find:KT3107B"}, true},
        {"find after a press leaves no palette open", false, {"dot:7", "find:КТ336А"}, false},
        {"find with a byte-order mark in front", false, {"find:\xEF\xBB\xBFkt502b"}, true},
        {"a NUL in the text is kept and matches nothing", false, {"find:kt502" + std::string(1, '\0') + "b"}, true},
        {"a name no marking composes changes nothing", false, {"key:dot:7:enter", "key:sw:6:enter", "find:xyz"}, true},
        {"Esc in the finder gives the focus back", false, {"key:dot:6:enter", "key:sw:11:escape", "escfind"}, true},
        {"a broken database: start-up serves, the switch fails", true, {"dot:7", "swatch:8", "scheme"}, false},
    };
}

// The table the cases run on: a few records with remarks and sources, one with gaps; the
// broken one lacks "Uke" and holds only КТ351А, which the first switch looks for.
inline std::filesystem::path writeFaceDatabase(const std::filesystem::path& dir, bool broken)
{
    using jet::Null;
    if (broken) {
        auto columns = transistorColumns();
        columns[1].name = "U";
        return writeDb(dir / "trans.mdb", {transistor(std::string("КТ351А"), 15, 400, 100, 200, 300, std::string("b"))},
                       columns);
    }
    const std::string site = "https://radiolibrary.ru/reference/transistor/x.html";
    return writeDb(
        dir / "trans.mdb",
        {annotatedTransistor("КТ502А", {25.0f, 150.0f, 100.0f, 5.0f, 350.0f, std::string("40(-)240")},
                             std::string("Справочный лист."), site),
         annotatedTransistor("КТ336А", {Null{}, 0.5f, Null{}, 250.0f, Null{}, std::string("20(-)60")},
                             std::string("Один источник."), site),
         annotatedTransistor("КТ3102Л(И)", {20.0f, 200.0f, 100.0f, 300.0f, 250.0f, std::string("400(-)1000")},
                             Null{}, Null{}),
         annotatedTransistor("КТ3107Б", {45.0f, 200.0f, 100.0f, 200.0f, 300.0f, std::string("120(-)220")},
                             std::string("Справочник."), site),
         annotatedTransistor("КТ502Б", {25.0f, 150.0f, 100.0f, 5.0f, 350.0f, std::string("80(-)240")},
                             std::string("Справочный лист."), site)},
        annotatedTransistorColumns());
}

// What every face shows of the session, in the design's Russian.
struct FaceState {
    std::string scheme, markingLine, heading;
    session::Lines lines;
    session::Tips tips;
    std::array<unsigned, 6> fills{};
    std::array<bool, 6> visible{};
    int openPalette = -1;
    std::string focus;  // "dot K", "swatch I", or empty where the case does not check it
    bool failed = false;
    bool operator==(const FaceState&) const = default;
};

inline void PrintTo(const FaceState& s, std::ostream* os)
{
    *os << s.scheme << " | " << s.markingLine << " | " << s.heading << " | open " << s.openPalette << " | focus "
        << s.focus << (s.failed ? " | failed" : "");
    for (const auto& line : s.lines)
        *os << " ; " << line;
}

inline FaceState stateOf(const session::Session& s)
{
    FaceState state;
    state.scheme = s.schemeCaption();
    state.markingLine = s.markingLine();
    state.heading = s.heading();
    state.lines = session::shownLines(s.record());
    state.tips = session::tipsOf(s.record());
    for (int k = 6; k <= 11; ++k) {
        state.fills[std::size_t(k - 6)] = s.dotFill(k);
        state.visible[std::size_t(k - 6)] = s.dotVisible(k);
    }
    state.openPalette = s.openPalette();
    state.failed = s.error().has_value();
    return state;
}

inline session::Key keyNamed(const std::string& name)
{
    const std::pair<const char*, session::Key> keys[] = {
        {"space", session::Key::space}, {"enter", session::Key::enter}, {"escape", session::Key::escape},
        {"up", session::Key::up},       {"down", session::Key::down},   {"left", session::Key::left},
        {"right", session::Key::right},
    };
    for (const auto& [n, key] : keys)
        if (name == n)
            return key;
    return session::Key::other;
}

// A step split at its colons: "key:sw:6:down" -> {"key", "sw", "6", "down"}; a find keeps its text whole.
inline std::vector<std::string> partsOf(const std::string& step)
{
    if (step.rfind("find:", 0) == 0)
        return {"find", step.substr(5)};
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t colon; (colon = step.find(':', at)) != std::string::npos; at = colon + 1)
        parts.push_back(step.substr(at, colon - at));
    parts.push_back(step.substr(at));
    return parts;
}

// A step on the core itself.
inline void driveCore(session::Session& s, const std::string& step)
{
    const auto part = partsOf(step);
    if (part[0] == "dot")
        s.pressDot(std::stoi(part[1]));
    else if (part[0] == "swatch")
        s.cv_Click(static_cast<std::int16_t>(std::stoi(part[1])));
    else if (part[0] == "scheme")
        s.sw_Click();
    else if (part[0] == "key" && part[1] == "dot")
        s.dotKey(std::stoi(part[2]), keyNamed(part[3]));
    else if (part[0] == "key")
        s.swatchKey(std::stoi(part[2]), keyNamed(part[3]));
    else if (part[0] == "find")
        s.find(part[1]);
    else if (part[0] == "escfind")
        s.escapeFinder();
    else
        ADD_FAILURE() << "unknown step " << step;
}

// The focus as the core says it, after the steps: the last place a step moved it to, from the
// type dot where start-up puts it.
struct FocusTracker {
    std::string where = "dot 7";
    void after(const session::Session& s)
    {
        const session::Focus& f = s.focus();
        if (f.on == session::Focus::On::dot)
            where = "dot " + std::to_string(marking::kPalettes[f.index].dot);
        else if (f.on == session::Focus::On::swatch)
            where = "swatch " + std::to_string(f.index);
        // Back: where it was before the finder opened, which is where the steps left it.
    }
};

// What the core holds after a case's steps on file: the state every face must show, with the
// focus where the case checks it.
inline FaceState coreStateAfter(const FaceCase& c, const std::filesystem::path& file, bool withFocus)
{
    session::Session core;
    EXPECT_TRUE(core.start(file));
    FocusTracker focus;
    for (const std::string& step : c.steps) {
        driveCore(core, step);
        focus.after(core);
    }
    FaceState state = stateOf(core);
    if (withFocus)
        state.focus = focus.where;
    return state;
}

}  // namespace ormis::test
