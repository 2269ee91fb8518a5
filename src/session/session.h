// One person's use of the tool, whatever face they see it through: the scheme and the chosen
// swatches, the palettes open, the dots, the texts, the open database and its start-up, the
// record the last lookup found, find by name, the hit test of the scheme shown, and where the
// keyboard's focus goes after each action. The desktop window, the web page and --name hand
// it their events and show its state; none of them sequences a lookup of its own.
//
//     Session s;                  // or Session s(&view): the view follows every operation
//     s.start("trans.mdb");      // default marking, the database, the start name, its lookup
//     s.pressDot(7);              // palette 0 opens
//     s.cv_Click(3);              // КТ336А: the dot, the texts, then baza (with polja) once
#pragma once

#include "lookup/dao.h"
#include "lookup/record.h"
#include "lookup/search.h"
#include "marking/colours.h"
#include "marking/marking_state.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"
#include "marking/window_ops.h"
#include "session/session_view.h"
#include "window/element_table.h"
#include "window/hit_test.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ormis::session {

// The keys the tool answers on a dot or a swatch.
enum class Key { space, enter, escape, up, down, left, right, other };

// What the finder's Enter took.
struct FindResult {
    enum class Verdict { chosen, several, none };
    Verdict verdict = Verdict::none;
    std::string name;  // the name chosen
};

// Which names a find takes: the finder's (the name typed, or the only one it begins), or
// --name's (whole names only).
enum class Match { finder, whole };

class Session final : private marking::WindowOps, private window::PaletteSwitch, private lookup::RecordSink {
public:
    explicit Session(SessionView* view = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void setView(SessionView* view) { view_ = view; }

    // Start-up from the default marking on, in the design's order; false with error() set when
    // the database cannot serve. start() runs the three; the desktop runs them between its own steps.
    bool start(const std::filesystem::path& databaseFile);
    void defaultMarking();
    bool openDatabase(const std::filesystem::path& databaseFile);
    bool startName();

    // Events.
    // Form_MouseDown: every button and shift state counts the same.
    void mouseDown(float X, float Y);
    // A press at the centre of dot k.
    void pressDot(int k);
    void cv_Click(std::int16_t i);
    void sw_Click();
    void text1_Change();
    // Keys on dot k: Space or Enter presses it and goes to the swatch of its colour; Esc closes
    // its palette. On swatch i: arrows move through its palette, wrapping; Space or Enter
    // chooses, Esc closes the palette unchanged, both with the focus back on the dot first.
    void dotKey(int k, Key key);
    void swatchKey(int i, Key key);
    // Palette p closes and nothing else changes.
    void escape(int p);
    // The finder's Enter on typed: the clicks that compose the name it takes (the scheme button
    // when the name belongs to the other scheme, a press on the type dot and a click on its
    // swatch, then the same for the letter), then the focus on the type dot. Month and year stay.
    FindResult find(std::string_view typed, Match match = Match::finder);
    // What find would take, changing nothing.
    FindResult choose(std::string_view typed, Match match = Match::finder);
    // Esc in the finder: nothing changes, the focus goes back to where it was.
    void escapeFinder();
    // The names the finder offers for typed, those with a record first.
    std::vector<marking::Offer> offers(std::string_view typed);
    // Made at the first use, from the names the database holds then (none when they cannot be read).
    const marking::NameCompletion& completion();

    // State.
    bool isOpen(int p) const { return p >= 0 && p < marking::kPaletteCount && open_[p]; }
    int openPalette() const;
    marking::Colour dotFill(int k) const { return k >= 1 && k <= window::ElementTable::kCount ? fill_[k] : 0; }
    bool dotVisible(int k) const { return k >= 1 && k <= window::ElementTable::kCount && visible_[k]; }
    const std::string& markingLine() const { return markingLine_; }
    const std::string& heading() const { return heading_; }
    const std::string& schemeCaption() const { return schemeCaption_; }
    const lookup::Record& record() const { return record_; }
    // The search left a record of the name the dots compose.
    bool hasRecord() const { return rs && !rs->Eof(); }
    // The engine's error that stopped the session, if one did; the database's full path.
    const std::optional<jet::JetError>& error() const { return error_; }
    const std::filesystem::path& databaseFile() const { return databaseFile_; }
    // Where the last action left the keyboard's focus.
    const Focus& focus() const { return focus_; }
    // The swatch chosen in palette p.
    int chosen(int p) const;

    marking::ColourSet colours;
    window::ElementTable el;  // xel, yel, wel, hel, rxd, ryd, rdot
    marking::MarkingState marking{*this, colours};
    float xm = 0, ym = 0;  // the last press, twips
    // The engine's default workspace, trans.mdb and its table "transistor", from start-up on.
    std::optional<lookup::Workspace> ws;
    std::optional<lookup::Database> db;
    std::optional<lookup::Recordset> rs;

private:
    // marking::WindowOps
    bool isPaletteOpen(int p) const override { return isOpen(p); }
    void closePalette(int p) override;
    void setDotFill(int k, marking::Colour colour) override;
    void setDotVisible(int k, bool visible) override;
    void setMarkingLine(const marking::MarkingLine& line) override;
    void setHeading(const marking::Heading& heading) override;
    void setSchemeCaption(const std::string& text) override;
    void hideUp() override;
    void hideDown() override;
    void runLookup() override;
    // window::PaletteSwitch
    void openPalette(int p) override;
    // lookup::RecordSink
    void showRecord(const lookup::Record& record) override;

    bool lookUp(bool atStartUp);
    void fail(const jet::JetError& error);
    void moveFocus(Focus focus);

    SessionView* view_;
    std::array<bool, marking::kPaletteCount> open_{};
    std::array<marking::Colour, window::ElementTable::kCount + 1> fill_{};
    std::array<bool, window::ElementTable::kCount + 1> visible_{};
    std::string markingLine_, heading_, schemeCaption_ = "2-точки";
    lookup::Record record_;
    std::optional<jet::JetError> error_;
    std::filesystem::path databaseFile_;
    Focus focus_;
    // Inside an action that places the focus itself (a choice by key, a find), the clicks it
    // makes keep it.
    bool focusKept_ = false;
    std::optional<marking::NameCompletion> completion_;
};

}  // namespace ormis::session
