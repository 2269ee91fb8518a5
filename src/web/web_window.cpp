#include "web/web_window.h"

#include "lookup/error_report.h"
#include "lookup/recorded_names.h"
#include "lookup/search.h"
#include "lookup/transistor_table.h"
#include "marking/composed_names.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "window/finder_texts.h"
#include "window/package_geometry.h"

namespace ormis::web {

WebWindow::WebWindow() : el_(window::packageElements(window::designWindow()))
{
    // The desktop's design shows the two-dot scheme; the four-dot dots start hidden.
    for (int k = 1; k <= 7; ++k)
        visible_[k] = true;
    // The swatches' colours are known from here on, as the palettes need them before start-up.
    marking::setColors(colours);
}

bool WebWindow::open(const std::filesystem::path& databaseFile)
{
    marking.defaultMarking();
    // The four-dot dots are drawn in the colours of their default swatches.
    for (int p = 2; p < marking::kPaletteCount; ++p)
        fill_[marking::kPalettes[p].dot] = marking::colour(marking::chosenSwatch(marking, p), colours);
    auto workspace = lookup::DBEngine().Workspaces(0);
    if (!workspace) {
        fail(workspace.error());
        return false;
    }
    auto opened = workspace->OpenDatabase(databaseFile);
    if (!opened) {
        error_ = lookup::errorReport(opened.error(), lookup::resolvedPath(databaseFile));
        return false;
    }
    db_ = std::move(*opened);
    auto table = db_->OpenRecordset(lookup::kTableName, lookup::dbOpenTable);
    if (!table) {
        fail(table.error());
        return false;
    }
    rs_ = std::move(*table);
    marking.setStartName();
    // Without the names the finder marks none; the lookup reports its own errors.
    if (auto names = lookup::recordedNames(*db_))
        completion_ = marking::NameCompletion(*names);
    auto found = lookup::baza(*rs_, marking.trname, *this);
    if (!found) {
        fail(found.error());
        return false;
    }
    return lookUp();
}

void WebWindow::fail(const jet::JetError& error)
{
    error_ = lookup::errorReport(error, db_ ? db_->Name() : lookup::resolvedPath(lookup::kDatabaseFile));
}

void WebWindow::pressDot(int k)
{
    const float x = float(el_.xel[k]);
    const float y = float(el_.yel[k]);
    if (marking.sn == 2)
        window::point2(el_, x, y, *this);
    if (marking.sn == 4)
        window::point4(el_, x, y, *this);
}

// The label raises text1_Change itself, inside the assignment, when the text differs.
void WebWindow::setHeadingCaption(const std::string& text)
{
    if (text == heading_)
        return;
    heading_ = text;
    marking.text1_Change();
}

// baza, then polja, as the desktop runs them, then the tips of what they found.
void WebWindow::runLookup()
{
    if (!rs_ || !error_.empty())
        return;
    auto found = lookup::baza(*rs_, marking.trname, *this);
    if (!found) {
        fail(found.error());
        return;
    }
    if (auto filled = lookup::polja(*rs_, *this); !filled) {
        fail(filled.error());
        return;
    }
    lookUp();
}

bool WebWindow::lookUp()
{
    auto tips = lookup::tipsOf(*rs_);
    if (!tips) {
        fail(tips.error());
        return false;
    }
    tips_ = *tips;
    return true;
}

// The desktop's finder: the scheme button when the name belongs to the other scheme, then
// a press on the type dot and a click on its swatch, then the same for the letter.
WebWindow::FindResult WebWindow::find(const std::string& typed)
{
    const auto choice = completion_.choose(typed);
    if (choice.verdict == marking::NameCompletion::Verdict::several)
        return {false, window::kSeveralNamesMessage};
    const auto composed =
        choice.verdict == marking::NameCompletion::Verdict::chosen ? marking::markingOf(choice.name) : std::nullopt;
    if (!composed)
        return {false, window::kNoSuchNameMessage};
    if (marking.sn != composed->scheme)
        switchScheme();
    pressDot(marking::kPalettes[composed->typePalette].dot);
    chooseSwatch(composed->type);
    pressDot(marking::kPalettes[composed->letterPalette].dot);
    chooseSwatch(composed->letter);
    return {true, {}};
}

}  // namespace ormis::web
