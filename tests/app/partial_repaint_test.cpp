// A change redraws only its part of the window; what is on the screen after any run of
// changes is still what a full redraw draws.
#include "repaint_check.h"
#include "running_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using ormis::app::testing::RunningWindow;
using ormis::app::testing::TwipsPoint;
namespace marking = ormis::marking;

namespace {

void chooseSwatch(RunningWindow& w, int i)
{
    w.pressDot(marking::kPalettes[marking::palette(i)].dot);
    QCoreApplication::processEvents();
    w.clickSwatch(i);
}

}  // namespace

TEST(PartialRepaint, TheScreenStaysAsAFullRedrawDrawsIt)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded && w.exposed);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"type palette opened", [&] { w.pressDot(marking::kPalettes[0].dot); }},
        {"a type chosen", [&] { w.clickSwatch(marking::kPalettes[0].first + 3); }},
        {"a letter chosen", [&] { chooseSwatch(w, marking::kPalettes[1].first + 5); }},
        {"a longer heading, then a shorter one", [&] {
             chooseSwatch(w, marking::kPalettes[1].last);
             chooseSwatch(w, marking::kPalettes[1].first);
         }},
        {"four dots", [&] { w.clickScheme(); }},
        {"a month chosen", [&] { chooseSwatch(w, marking::kPalettes[4].first + 2); }},
        {"a year chosen", [&] { chooseSwatch(w, marking::kPalettes[5].first + 7); }},
        {"year palette left open", [&] { w.pressDot(marking::kPalettes[5].dot); }},
        {"two dots again", [&] { w.clickScheme(); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        ormis::test::expectScreenAsFullRedraw(w.form.widget());
    }
}

TEST(PartialRepaint, AChoiceRedrawsTheDotAndTheTextsNotTheWholeWindow)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded && w.exposed);
    const int dot = marking::kPalettes[0].dot;
    w.pressDot(dot);
    QCoreApplication::processEvents();
    ormis::test::RepaintSpy spy(w.form.widget());
    w.clickSwatch(marking::kPalettes[0].first + 3);
    QCoreApplication::processEvents();
    const auto pixel = [](TwipsPoint p) { return RunningWindow::pixelAt(p); };
    EXPECT_TRUE(spy.region.contains(pixel(w.dotCentre(dot)))) << "the dot";
    const auto& line = w.form.controls().transistor;
    EXPECT_TRUE(spy.region.contains(pixel({line.left() + line.width() / 2.0, line.top() + line.height() / 2.0})))
        << "the marking line";
    struct Untouched {
        const char* what;
        TwipsPoint at;
    };
    const Untouched untouched[] = {
        {"the body beside the dot", {700, 2000}},
        {"the dome", {700, 700}},
        {"between the leads", {1016, 2700}},
        {"the author's label", {6000, 4100}},
    };
    for (const auto& [what, at] : untouched)
        EXPECT_FALSE(spy.region.contains(pixel(at))) << what;
}
