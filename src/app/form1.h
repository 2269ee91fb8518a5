// Form1: the one window object. It runs the start-up steps in their fixed order, routes the
// window's events to the session (session/session.h), which holds the state of the tool, and
// shows that state in its controls as the session reports each change.
#pragma once

#include "lookup/dao.h"
#include "lookup/database_search.h"
#include "marking/colours.h"
#include "marking/marking_state.h"
#include "session/record_words.h"
#include "session/session.h"
#include "session/session_view.h"
#include "text/message_language.h"
#include "window/element_table.h"
#include "window/form1_controls.h"
#include "window/palette_panels.h"

#include "first_need.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ormis::app {

class AnswerCopy;
class FindByName;
class ForgivingPalettes;
class WindowGuide;

class Form1 final : public session::SessionView {
public:
    Form1();
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The start-up sequence. False when it could not complete (the user has been told why);
    // the window must then not be shown.
    bool Form_Load();
    // The trans.mdb start-up opens, set before Form_Load; without it start-up searches.
    void useDatabase(lookup::DatabaseChoice database);
    void show();
    QWidget& widget();

    // The window's events.
    void Form_MouseDown(int button, int shift, float X, float Y);
    void sw_Click();
    void cv_Click(std::int16_t i);
    void text1_Change();
    void Text2_Change();
    // Keys on a focused dot (shape k) or swatch (cv(i)): key codes of window/key_codes.h.
    void shape_KeyDown(int k, int keyCode, int shift);
    void cv_KeyDown(int i, int keyCode, int shift);

    // session::SessionView
    void openPalette(int p) override;
    void closePalette(int p) override;
    void setDotFill(int k, marking::Colour colour) override;
    void setDotVisible(int k, bool visible) override;
    void setMarkingLine(const marking::MarkingLine& line) override;
    void setHeading(const marking::Heading& heading) override;
    void setSchemeCaption(const std::string& text) override;
    void hideUp() override;
    void hideDown() override;
    void showRecord(const lookup::Record& record) override;
    void moveFocus(const session::Focus& focus) override;
    void lookupFailed(const jet::JetError& error) override;

    // Parameter lines 1..6 into Text2..Text7, in that order.
    void setParameterLines(const session::Lines& lines);

    // The window's controls: the design's, and those start-up creates.
    window::Form1Controls& controls();
    // The six palettes and their swatches (pal0set .. pal5reset).
    window::PalettePanels& palettes();

    // Palette p (0..5) is open.
    bool isPaletteOpen(int p) const { return session.isOpen(p); }
    // Whether the search left a record of the name the dots compose.
    bool hasRecord() const;
    // The dot of palette p takes the focus (the keyboard's place after a choice).
    void focusDot(int p);
    // F1's help window and its About, Ctrl+C's copy of the answer.
    WindowGuide& guide() { return *guide_; }
    AnswerCopy& answerCopy() { return *copy_; }

    // The tool's state, which the window shows.
    session::Session session{this};
    // Window-level state.
    float wf = 0, hf = 0;    // outer size, twips, as the window reports it
    float xcf = 0, ycf = 0;  // centre of the window from its own top-left corner
    // The design's names for the session's state.
    marking::ColourSet& colours = session.colours;
    marking::MarkingState& marking = session.marking;
    float& xm = session.xm;  // the last mouse press, twips
    float& ym = session.ym;
    window::ElementTable& el = session.el;  // xel, yel, wel, hel, rxd, ryd, rdot of the package drawing
    // The engine's default workspace, trans.mdb and its table "transistor", from start-up step 11 on.
    std::optional<lookup::Workspace>& ws = session.ws;
    std::optional<lookup::Database>& db = session.db;
    std::optional<lookup::Recordset>& rs = session.rs;

    // The status the program ends with after a database error.
    static constexpr int kDatabaseErrorStatus = 1;

private:
    bool openDatabase();
    // Dots as keyboard stops and screen-reader buttons, and the focus on the first dot.
    void reachDotsFromTheKeyboard();
    // The swatches and palettes, all closed, and the keys' order through the window.
    void makePalettes();
    void chainTabOrder();
    void focusSwatch(int i);
    std::array<toolkit::TextBox*, 6> parameterBoxes() const;
    // Tells the user (message box and stderr) what the engine reported.
    void reportDatabaseError(const jet::JetError& error);

    // Which trans.mdb start-up opens, and where it was looked for.
    std::optional<lookup::DatabaseChoice> databaseChoice_;
    std::unique_ptr<window::Form1Controls> ui;
    std::unique_ptr<window::PalettePanels> palettes_;
    // Ctrl+F and F3: a name typed sets the dots by the clicks that compose it.
    std::unique_ptr<FindByName> finder_;
    FirstNeed palettesMade_{[this] { makePalettes(); }};
    // Esc anywhere, and a press away from the open palette, close it.
    std::unique_ptr<ForgivingPalettes> forgiving_;
    // Tooltips, the pointer, F1's help and About.
    std::unique_ptr<WindowGuide> guide_;
    // Ctrl+C and the context menu.
    std::unique_ptr<AnswerCopy> copy_;
    // The record the lines show, in the language they show it in; none after lines set otherwise.
    std::optional<std::pair<lookup::Record, text::Language>> shownRecord_;
    // The palette the press being handled opened; -1 for none.
    int openedByPress_ = -1;
};

}  // namespace ormis::app
