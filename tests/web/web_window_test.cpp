// The page's window logic against the desktop window itself: after the same presses and
// clicks (and names found), WebWindow holds what the real Form1 shows — the texts, the six
// lines, the tooltips, the dots' colours, visibility and names, and which palette is open.
// The browser tests compare the page with WebWindow; this closes the chain to the desktop.
#include "running_window.h"

#include "app/database_error_text.h"
#include "app/window_guide.h"
#include "lookup/database_search.h"
#include "lookup_fixture.h"
#include "marking/spoken_marking.h"
#include "web/web_window.h"
#include "window/interface_language.h"
#include "window/shown_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using ormis::app::testing::RunningWindow;
using ormis::web::WebWindow;

namespace {

struct Shown {
    std::string scheme, line, heading;
    std::vector<std::string> lines, tips, dotNames;
    std::vector<unsigned> dotFills;
    std::vector<bool> dotsVisible;
    int openPalette = -1;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.scheme << " | " << s.line << " | " << s.heading << " | open " << s.openPalette;
    for (const auto& line : s.lines)
        *os << " ; " << line;
    for (const auto& name : s.dotNames)
        *os << " ; " << name;
}

Shown shownBy(RunningWindow& w)
{
    auto& ui = w.form.controls();
    Shown s;
    s.scheme = w.schemeCaption().toStdString();
    s.line = w.markingLine().toStdString();
    s.heading = w.heading().toStdString();
    for (const QString& line : w.parameterLines())
        s.lines.push_back(line.toStdString());
    s.tips.push_back(ui.text1.toolTipText().toStdString());
    for (auto* box : {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7})
        s.tips.push_back(box->toolTipText().toStdString());
    for (int k = 6; k <= 11; ++k) {
        s.dotNames.push_back(ormis::window::shownDot(w.form.marking, k).toStdString());
        s.dotFills.push_back(ui.shape(k).fillColor());
        s.dotsVisible.push_back(ui.shape(k).visible());
    }
    s.openPalette = w.openPalette();
    return s;
}

Shown shownBy(const WebWindow& w)
{
    Shown s;
    s.scheme = w.schemeCaption();
    s.line = w.markingLine();
    s.heading = w.heading();
    const auto lines = w.lines();
    const auto tips = w.tips();
    s.lines.assign(lines.begin(), lines.end());
    s.tips.assign(tips.begin(), tips.end());
    for (int k = 6; k <= 11; ++k) {
        s.dotNames.push_back(w.words().dot(w.marking(), k));
        s.dotFills.push_back(w.dotFill(k));
        s.dotsVisible.push_back(w.dotVisible(k));
    }
    for (int p = 0; p < ormis::marking::kPaletteCount; ++p)
        if (w.isPaletteOpen(p))
            s.openPalette = p;
    return s;
}

// "scheme", "dot:K", "swatch:I" on both; "find:TEXT" on WebWindow, "clicks" the desktop
// makes for it given in the case.
struct Case {
    const char* name;
    std::vector<std::string> steps;
};

void apply(RunningWindow& desktop, WebWindow& web, const std::string& step)
{
    if (step == "scheme") {
        desktop.clickScheme();
        web.switchScheme();
    } else if (step.rfind("dot:", 0) == 0) {
        desktop.pressDot(std::stoi(step.substr(4)));
        web.pressDot(std::stoi(step.substr(4)));
    } else if (step.rfind("swatch:", 0) == 0) {
        desktop.clickSwatch(std::stoi(step.substr(7)));
        web.chooseSwatch(std::stoi(step.substr(7)));
    } else {
        ADD_FAILURE() << "unknown step " << step;
    }
}

}  // namespace

TEST(WebWindow, ShowsWhatTheDesktopWindowShows)
{
    const std::vector<Case> cases = {
        {"start-up", {}},
        {"type palette open", {"dot:7"}},
        {"a type with values", {"dot:7", "swatch:8"}},
        {"then its letter", {"dot:7", "swatch:8", "dot:6", "swatch:16"}},
        {"a palette replaced by the other", {"dot:7", "dot:6"}},
        {"four dots", {"scheme"}},
        {"four dots, every palette",
         {"scheme", "dot:8", "swatch:31", "dot:9", "swatch:33", "dot:10", "swatch:44", "dot:11", "swatch:63"}},
        {"month palette left open, back to two", {"scheme", "dot:10", "scheme"}},
        {"a name without a record", {"dot:7", "swatch:10", "dot:6", "swatch:21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningWindow desktop;
        ASSERT_TRUE(desktop.loaded && desktop.exposed);
        WebWindow web;
        ASSERT_TRUE(web.open(std::string(ORMIS_BINARY_DIR) + "/trans.mdb")) << web.error();
        for (const std::string& step : c.steps)
            apply(desktop, web, step);
        EXPECT_EQ(shownBy(web), shownBy(desktop));
    }
}

// The finder's Enter makes the clicks that compose the name, as the desktop's does.
TEST(WebWindow, FindsANameAsItsClicksWould)
{
    WebWindow found;
    ASSERT_TRUE(found.open(std::string(ORMIS_BINARY_DIR) + "/trans.mdb"));
    EXPECT_TRUE(found.find("kt3107b").chosen);
    RunningWindow desktop;
    ASSERT_TRUE(desktop.loaded && desktop.exposed);
    for (const char* step : {"scheme", "dot:8", "swatch:31", "dot:9", "swatch:33"}) {
        WebWindow ignored;
        apply(desktop, ignored, step);
    }
    EXPECT_EQ(shownBy(found), shownBy(desktop));

    const auto none = found.find("zz");
    EXPECT_FALSE(none.chosen);
    EXPECT_EQ(none.message, "Такого обозначения нет в цветовой маркировке КТ-26");
    EXPECT_EQ(shownBy(found), shownBy(desktop)) << "a name no marking composes changes nothing";
}

// In English the page's words are the desktop window's, from the same translation: texts,
// lines, tips and the dots' spoken names, after the same clicks.
TEST(WebWindow, SpeaksEnglishAsTheDesktopWindowDoes)
{
    ormis::window::useLanguage(ormis::window::Language::English);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"dot:7", "swatch:8", "dot:6", "swatch:20"},
        {"scheme"},
        {"scheme", "dot:10", "swatch:44", "dot:9", "swatch:33"},
        {"dot:7", "swatch:10", "dot:6", "swatch:21"},
    };
    for (const auto& steps : cases) {
        SCOPED_TRACE(steps.empty() ? "start-up" : steps.back());
        RunningWindow desktop;
        ASSERT_TRUE(desktop.loaded && desktop.exposed);
        WebWindow web;
        web.setLanguage("en");
        ASSERT_TRUE(web.open(std::string(ORMIS_BINARY_DIR) + "/trans.mdb")) << web.error();
        for (const std::string& step : steps)
            apply(desktop, web, step);
        EXPECT_EQ(shownBy(web), shownBy(desktop));
        EXPECT_NE(shownBy(web).heading.find("transistor parameters"), std::string::npos) << shownBy(web).heading;
    }
    ormis::window::useLanguage(ormis::window::Language::Russian);
}

// A database the page cannot use: its message is the desktop's, word for word, in either
// language; the English one has no Russian left in it.
TEST(WebWindow, TellsADatabaseErrorAsTheDesktopWindowDoes)
{
    namespace fs = std::filesystem;
    static const ormis::test::Rows kRecord = {
        ormis::test::transistor(std::string("КТ502А"), 25, 1, 1, 1, 1, std::string("b"))};
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* number;
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, "3024"},
        {"a folder of that name", [](const fs::path& f) { fs::create_directory(f); }, "3051"},
        {"a text file", [](const fs::path& f) { std::ofstream(f) << std::string(4096, 'x'); }, "3343"},
        {"a Jet 3 file cut after its header",
         [](const fs::path& f) {
             ormis::test::writeDb(f, kRecord);
             fs::resize_file(f, 2048);
         },
         "3049"},
        {"no table transistor",
         [](const fs::path& f) { ormis::test::writeDb(f, kRecord, ormis::test::transistorColumns(), "parts"); }, "3078"},
        {"no column Prass",
         [](const fs::path& f) {
             auto columns = ormis::test::transistorColumns();
             columns[5].name = "P";
             ormis::test::writeDb(f, kRecord, columns);
         },
         "3265"},
    };
    for (const Case& c : cases) {
        ormis::test::ScratchDir dir;
        const fs::path file = dir / "trans.mdb";
        c.make(file);
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (english ? ", en" : ", ru"));
            WebWindow web;
            web.setLanguage(english ? "en" : "ru");
            ASSERT_FALSE(web.open(file));
            ASSERT_TRUE(web.session.error());
            ormis::window::useLanguage(english ? ormis::window::Language::English : ormis::window::Language::Russian);
            const std::string desktop =
                ormis::app::databaseErrorText(*web.session.error(), ormis::lookup::namedDatabase(file));
            ormis::window::useLanguage(ormis::window::Language::Russian);
            EXPECT_EQ(web.error(), desktop);
            EXPECT_EQ(web.error().rfind(std::string(english ? "Error " : "Ошибка ") + c.number + ": ", 0), 0u)
                << web.error();
            if (english) {
                EXPECT_EQ(web.error().find_first_of("\xD0\xD1"), std::string::npos) << web.error();
            }
        }
    }
}

// A swatch is heard as the desktop's: after its colour, its meaning and its place, in either language.
TEST(WebWindow, DescribesEachSwatchAsTheDesktopWindowDoes)
{
    for (const bool english : {false, true}) {
        ormis::window::useLanguage(english ? ormis::window::Language::English : ormis::window::Language::Russian);
        const ormis::web::PageWords words(english);
        for (int i = 0; i < ormis::marking::kSwatchCount; ++i)
            EXPECT_EQ(words.swatchDescription(i), ormis::app::swatchDescription(i).toStdString()) << i;
    }
    ormis::window::useLanguage(ormis::window::Language::Russian);
    EXPECT_EQ(ormis::web::PageWords().swatchDescription(7), "КТ503, 8 из 11");
}
