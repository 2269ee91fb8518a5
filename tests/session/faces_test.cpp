// The session through its window-free faces: the core driven directly, and the web page's
// window driven as the page's exports drive it (key codes as the page sends them, the state
// as the JSON the page draws). Both end in the same state after every sequence of events.
// The desktop window and --name take the same cases in tests/app/faces_test.cpp.
#include "face_cases.h"

#include "web/web_window.h"
#include "web/window_json.h"

#include <gtest/gtest.h>

using namespace ormis;
using ormis::test::FaceCase;
using ormis::test::FaceState;

namespace {

int pageKey(const std::string& name) { return int(test::keyNamed(name)); }

void drive(web::WebWindow& w, const std::string& step)
{
    const auto part = test::partsOf(step);
    if (part[0] == "dot")
        w.pressDot(std::stoi(part[1]));
    else if (part[0] == "swatch")
        w.chooseSwatch(std::stoi(part[1]));
    else if (part[0] == "scheme")
        w.switchScheme();
    else if (part[0] == "key" && part[1] == "dot")
        w.dotKey(std::stoi(part[2]), pageKey(part[3]));
    else if (part[0] == "key")
        w.swatchKey(std::stoi(part[2]), pageKey(part[3]));
    else if (part[0] == "find")
        w.find(part[1]);
    else if (part[0] == "escfind")
        w.escapeFinder();
}

// What the page is handed: its lines, tips and texts, and where the focus goes.
FaceState shownBy(const web::WebWindow& w, test::FocusTracker& focus)
{
    FaceState s;
    s.scheme = w.schemeCaption();
    s.markingLine = w.markingLine();
    s.heading = w.heading();
    s.lines = w.lines();
    s.tips = w.tips();
    for (int k = 6; k <= 11; ++k) {
        s.fills[std::size_t(k - 6)] = w.dotFill(k);
        s.visible[std::size_t(k - 6)] = w.dotVisible(k);
    }
    for (int p = 0; p < marking::kPaletteCount; ++p)
        if (w.isPaletteOpen(p))
            s.openPalette = p;
    s.failed = !w.error().empty();
    const std::string json = web::stateJson(w);
    EXPECT_NE(json.find("\"lines\":[\"" + s.lines[0] + "\""), std::string::npos) << json;
    s.focus = focus.where;
    return s;
}

}  // namespace

TEST(Faces, TheWebPageShowsWhatTheCoreHolds)
{
    for (const FaceCase& c : test::faceCases()) {
        SCOPED_TRACE(c.name);
        test::ScratchDir dir;
        const auto file = test::writeFaceDatabase(dir.path(), c.brokenDatabase);
        const FaceState expected = test::coreStateAfter(c, file, true);
        web::WebWindow page;
        ASSERT_TRUE(page.open(file)) << page.error();
        test::FocusTracker pageFocus;
        for (const std::string& step : c.steps) {
            drive(page, step);
            pageFocus.after(page.session);
        }
        EXPECT_EQ(shownBy(page, pageFocus), expected);
        EXPECT_EQ(expected.failed, c.brokenDatabase);
    }
}

// The state each case leaves, as the design's texts say it: one line per case, so a change
// in what any face shows is a change here first.
TEST(Faces, WhatTheSequencesLeave)
{
    struct Expected {
        const char* markingLine;
        const char* firstLine;
        int openPalette;
        const char* focus;
    };
    const Expected expected[] = {
        {"КТ502А", "Uke= 25 В", -1, "dot 7"},
        {"КТ336Б", "нет в базе данных", -1, "dot 7"},
        {"КТ502А", "Uke= 25 В", 1, "dot 7"},
        {"КТ3107Б  март 1986", "Uke= 45 В", -1, "dot 7"},
        {"КТ3102А", "нет в базе данных", -1, "dot 7"},
        {"КТ502А", "Uke= 25 В", -1, "dot 6"},
        {"КТ502А", "Uke= 25 В", -1, "dot 7"},
        {"КТ3102Л(И)", "Uke= 20 В", -1, "dot 7"},
        {"КТ3107Б  май 1985", "Uke= 45 В", -1, "dot 8"},
        {"КТ336А", "Uke= —", -1, "dot 7"},
        {"КТ502Б", "Uke= 25 В", -1, "dot 7"},
        {"КТ502А", "Uke= 25 В", -1, "dot 7"},
        {"КТ502А", "Uke= 25 В", -1, "dot 7"},
        {"КТ502А", "Uke= 25 В", -1, "dot 6"},
        {"КТ351А  октябрь   1985", "нет в базе данных", -1, "dot 7"},
    };
    const auto cases = test::faceCases();
    ASSERT_EQ(std::size(expected), cases.size());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        test::ScratchDir dir;
        session::Session core;
        ASSERT_TRUE(core.start(test::writeFaceDatabase(dir.path(), cases[n].brokenDatabase)));
        test::FocusTracker focus;
        for (const std::string& step : cases[n].steps) {
            test::driveCore(core, step);
            focus.after(core);
        }
        EXPECT_EQ(core.markingLine(), expected[n].markingLine);
        EXPECT_EQ(session::shownLines(core.record())[0], expected[n].firstLine);
        EXPECT_EQ(core.openPalette(), expected[n].openPalette);
        EXPECT_EQ(focus.where, expected[n].focus);
    }
}
