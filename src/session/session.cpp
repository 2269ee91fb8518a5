#include "session/session.h"

#include "lookup/open_table.h"
#include "lookup/recorded_names.h"
#include "marking/composed_names.h"
#include "marking/spoken_marking.h"
#include "window/package_geometry.h"

namespace ormis::session {

Session::Session(SessionView* view) : el(window::packageElements(window::designWindow())), view_(view)
{
    // The swatches' colours are known from here on, as the palettes need them before start-up.
    marking::setColors(colours);
    // The design's drawing: the two-dot scheme shown, the four-dot dots hidden in the colours
    // of their default swatches.
    for (int k = 1; k <= 7; ++k)
        visible_[k] = true;
    for (int p = 2; p < marking::kPaletteCount; ++p)
        fill_[marking::kPalettes[p].dot] = marking::colour(chosen(p), colours);
}

bool Session::start(const std::filesystem::path& databaseFile)
{
    defaultMarking();
    return openDatabase(databaseFile) && startName();
}

void Session::defaultMarking() { marking.defaultMarking(); }

bool Session::openDatabase(const std::filesystem::path& databaseFile)
{
    databaseFile_ = lookup::resolvedPath(databaseFile);
    auto opened = lookup::openTransistorTable(databaseFile);
    if (!opened) {
        error_ = opened.error();
        return false;
    }
    ws = std::move(opened->ws);
    db = std::move(opened->db);
    rs = std::move(opened->rs);
    return true;
}

bool Session::startName()
{
    marking.setStartName();
    return lookUp(true);
}

int Session::chosen(int p) const { return marking::chosenSwatch(marking, p); }

int Session::openPalette() const
{
    for (int p = 0; p < marking::kPaletteCount; ++p)
        if (open_[p])
            return p;
    return -1;
}

void Session::mouseDown(float X, float Y)
{
    focus_ = {};
    xm = X;
    ym = Y;
    if (marking.sn == 2)
        window::point2(el, xm, ym, *this);
    if (marking.sn == 4)
        window::point4(el, xm, ym, *this);
}

void Session::pressDot(int k)
{
    if (k < 1 || k > window::ElementTable::kCount)
        return;
    mouseDown(float(el.xel[k]), float(el.yel[k]));
}

void Session::cv_Click(std::int16_t i)
{
    if (!focusKept_)
        focus_ = {};
    marking.cv_Click(i);
}

void Session::sw_Click()
{
    if (!focusKept_)
        focus_ = {};
    marking.sw_Click();
}

void Session::text1_Change() { marking.text1_Change(); }

void Session::dotKey(int k, Key key)
{
    const int p = marking::paletteOfDot(k);
    if (p < 0)
        return;
    if (key == Key::space || key == Key::enter) {
        pressDot(k);
        if (isOpen(p))
            moveFocus({Focus::On::swatch, chosen(p)});
    } else if (key == Key::escape) {
        focus_ = {};
        closePalette(p);
    }
}

void Session::swatchKey(int i, Key key)
{
    const int p = marking::palette(i);
    if (p < 0)
        return;
    focus_ = {};
    switch (key) {
    case Key::up:
    case Key::left: moveFocus({Focus::On::swatch, marking::neighbourSwatch(i, -1)}); break;
    case Key::down:
    case Key::right: moveFocus({Focus::On::swatch, marking::neighbourSwatch(i, 1)}); break;
    case Key::space:
    case Key::enter:
        // The dot is focused when it takes its new colour.
        moveFocus({Focus::On::dot, p});
        focusKept_ = true;
        cv_Click(static_cast<std::int16_t>(i));
        focusKept_ = false;
        break;
    case Key::escape:
        moveFocus({Focus::On::dot, p});
        closePalette(p);
        break;
    case Key::other: break;
    }
}

void Session::escape(int p)
{
    focus_ = {};
    if (p >= 0 && p < marking::kPaletteCount)
        closePalette(p);
}

const marking::NameCompletion& Session::completion()
{
    if (!completion_) {
        std::set<std::string> recorded;
        if (db)
            if (auto names = lookup::recordedNames(*db))
                recorded = std::move(*names);
        completion_.emplace(recorded);
    }
    return *completion_;
}

std::vector<marking::Offer> Session::offers(std::string_view typed) { return completion().offers(typed); }

FindResult Session::choose(std::string_view typed, Match match)
{
    if (match == Match::whole) {
        if (!marking::withinTypedLimit(typed))
            return {};
        const auto composed = marking::markingOf(marking::nameFromTyped(typed));
        return composed ? FindResult{FindResult::Verdict::chosen, composed->name} : FindResult{};
    }
    const auto choice = completion().choose(typed);
    switch (choice.verdict) {
    case marking::NameCompletion::Verdict::chosen: return {FindResult::Verdict::chosen, choice.name};
    case marking::NameCompletion::Verdict::several: return {FindResult::Verdict::several, {}};
    case marking::NameCompletion::Verdict::none: break;
    }
    return {};
}

FindResult Session::find(std::string_view typed, Match match)
{
    focus_ = {};
    const FindResult result = choose(typed, match);
    const auto composed =
        result.verdict == FindResult::Verdict::chosen ? marking::markingOf(result.name) : std::nullopt;
    if (!composed)
        return result.verdict == FindResult::Verdict::several ? result : FindResult{};
    focusKept_ = true;
    if (marking.sn != composed->scheme)
        sw_Click();
    pressDot(marking::kPalettes[composed->typePalette].dot);
    cv_Click(composed->type);
    pressDot(marking::kPalettes[composed->letterPalette].dot);
    cv_Click(composed->letter);
    focusKept_ = false;
    // The keyboard goes on from the type dot, which a screen reader then reads with the name found.
    moveFocus({Focus::On::dot, composed->typePalette});
    return result;
}

void Session::escapeFinder() { moveFocus({Focus::On::back, -1}); }

void Session::moveFocus(Focus focus)
{
    focus_ = focus;
    if (view_)
        view_->moveFocus(focus_);
}

// The window operations the marking asks for: the session's state first, then the face.

void Session::openPalette(int p)
{
    open_[p] = true;
    if (view_)
        view_->openPalette(p);
}

void Session::closePalette(int p)
{
    open_[p] = false;
    if (view_)
        view_->closePalette(p);
}

void Session::setDotFill(int k, marking::Colour colour)
{
    fill_[k] = colour;
    if (view_)
        view_->setDotFill(k, colour);
}

void Session::setDotVisible(int k, bool visible)
{
    visible_[k] = visible;
    if (view_)
        view_->setDotVisible(k, visible);
}

void Session::setMarkingLine(const marking::MarkingLine& line)
{
    markingLine_ = marking::composedLine(line);
    if (view_)
        view_->setMarkingLine(line);
}

// The heading reports a change of its caption to a different text, inside the assignment,
// by running the heading rule; the same text raises nothing, so the rule settles.
void Session::setHeading(const marking::Heading& heading)
{
    std::string text = marking::composedHeading(heading);
    if (text == heading_)
        return;
    heading_ = std::move(text);
    if (view_)
        view_->setHeading(heading);
    marking.text1_Change();
}

void Session::setSchemeCaption(const std::string& text)
{
    schemeCaption_ = text;
    if (view_)
        view_->setSchemeCaption(text);
}

void Session::hideUp()
{
    if (view_)
        view_->hideUp();
}

void Session::hideDown()
{
    if (view_)
        view_->hideDown();
}

void Session::runLookup() { lookUp(false); }

void Session::showRecord(const lookup::Record& record)
{
    record_ = record;
    if (view_)
        view_->showRecord(record_);
}

// baza, which on a match runs polja (with tipsOf) once. An engine error (a column the table
// lacks, a damaged page) stops the session: at start-up the face reports it and does not show
// itself; later the face is told and ends once the user has been told.
bool Session::lookUp(bool atStartUp)
{
    if (!rs || error_)
        return false;
    auto found = lookup::baza(*rs, marking.trname, *this);
    if (!found) {
        error_ = found.error();
        if (!atStartUp && view_)
            view_->lookupFailed(*error_);
        return false;
    }
    return true;
}

}  // namespace ormis::session
