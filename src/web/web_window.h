// The desktop window's behaviour without a window: the marking, the palettes that are open,
// the texts and the six lines with their tooltips, driven by the same marking and lookup
// code as the desktop program. The web page and the native reference program both drive
// one of these and show what it holds.
#pragma once

#include "lookup/dao.h"
#include "lookup/parameter_lines.h"
#include "lookup/parameter_tips.h"
#include "marking/colours.h"
#include "marking/marking_state.h"
#include "marking/typed_name.h"
#include "marking/window_ops.h"
#include "window/element_table.h"
#include "window/hit_test.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace ormis::web {

class WebWindow final : public marking::WindowOps, public lookup::ParameterLines, public window::PaletteSwitch {
public:
    WebWindow();

    // The desktop start-up from the colour set on: default marking, the database and its
    // table, the start name and the first lookup. False with error() set when it fails.
    bool open(const std::filesystem::path& databaseFile);
    // The engine's message, as the desktop's message box words it; empty while all is well.
    const std::string& error() const { return error_; }

    // A press at the centre of dot k, through the scheme's hit test.
    void pressDot(int k);
    void chooseSwatch(int i) { marking.cv_Click(static_cast<std::int16_t>(i)); }
    void switchScheme() { marking.sw_Click(); }
    // Esc on a dot or a swatch: the palette closes, nothing else changes.
    void escape(int p) { closePalette(p); }
    // The finder's Enter: what it takes, or the message for a text that takes nothing.
    // chosen: the clicks that compose the name have been made.
    struct FindResult {
        bool chosen;
        std::string message;
    };
    FindResult find(const std::string& typed);
    const marking::NameCompletion& completion() const { return completion_; }

    // marking::WindowOps
    bool isPaletteOpen(int p) const override { return open_[p]; }
    void closePalette(int p) override { open_[p] = false; }
    void setDotFill(int k, marking::Colour colour) override { fill_[k] = colour; }
    void setDotVisible(int k, bool visible) override { visible_[k] = visible; }
    void setTransistorCaption(const std::string& text) override { markingLine_ = text; }
    void setHeadingCaption(const std::string& text) override;
    void setSchemeCaption(const std::string& text) override { schemeCaption_ = text; }
    void hideUp() override {}
    void hideDown() override {}
    void runLookup() override;
    // lookup::ParameterLines
    void setParameterLines(const lookup::Lines& lines) override { lines_ = lines; }
    // window::PaletteSwitch
    void openPalette(int p) override { open_[p] = true; }

    const std::string& heading() const { return heading_; }
    const std::string& markingLine() const { return markingLine_; }
    const std::string& schemeCaption() const { return schemeCaption_; }
    const lookup::Lines& lines() const { return lines_; }
    const lookup::Tips& tips() const { return tips_; }
    marking::Colour dotFill(int k) const { return fill_[k]; }
    bool dotVisible(int k) const { return visible_[k]; }
    const window::ElementTable& elements() const { return el_; }

    marking::ColourSet colours;
    marking::MarkingState marking{*this, colours};

private:
    bool lookUp();
    void fail(const jet::JetError& error);

    window::ElementTable el_;
    std::array<bool, 6> open_{};
    std::array<marking::Colour, window::ElementTable::kCount + 1> fill_{};
    std::array<bool, window::ElementTable::kCount + 1> visible_{};
    std::string heading_, markingLine_, schemeCaption_ = "2-точки", error_;
    lookup::Lines lines_{};
    lookup::Tips tips_{};
    marking::NameCompletion completion_;
    std::optional<lookup::Database> db_;
    std::optional<lookup::Recordset> rs_;
};

}  // namespace ormis::web
