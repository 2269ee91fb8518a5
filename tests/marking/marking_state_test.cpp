#include "marking/marking_state.h"
#include "marking/swatch_table.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace ormis::marking;

namespace {

// Records every window operation in order; the heading behaves like the real label
// and runs the heading rule inside the assignment when its caption changes.
class RecordingWindow : public WindowOps {
public:
    explicit RecordingWindow(const ColourSet& c) : state(*this, c) {}

    bool isPaletteOpen(int p) const override { return open[p]; }
    void closePalette(int p) override
    {
        log.push_back("close " + std::to_string(p));
        open[p] = false;
    }
    void setDotFill(int k, Colour c) override
    {
        log.push_back("fill " + std::to_string(k));
        fill[k] = c;
    }
    void setDotVisible(int k, bool v) override
    {
        log.push_back((v ? "show " : "hide ") + std::to_string(k));
        visible[k] = v;
    }
    void setMarkingLine(const ormis::marking::MarkingLine& line) override
    {
        const std::string t = ormis::marking::composedLine(line);
        log.push_back("transistor=" + t);
        transistor = t;
    }
    void setHeading(const ormis::marking::Heading& h) override
    {
        const std::string t = ormis::marking::composedHeading(h);
        log.push_back("heading=" + t);
        if (t == heading)
            return;
        heading = t;
        ++depth;
        state.text1_Change();
        --depth;
    }
    void setSchemeCaption(const std::string& t) override
    {
        log.push_back("sw=" + t);
        scheme = t;
    }
    void hideUp() override { log.push_back("hide up"); }
    void hideDown() override { log.push_back("hide down"); }
    void runLookup() override
    {
        EXPECT_EQ(depth, 0) << "the lookup runs after the heading rule has settled";
        log.push_back("lookup " + state.trname);
        lookupHeadings.push_back(heading);
    }

    void start()
    {
        state.defaultMarking();
        state.setStartName();
        visible[6] = visible[7] = true;  // the package drawing shows dots 6, 7 and hides 8..11
        for (int k = 8; k <= 11; ++k)
            visible[k] = false;
        scheme = "2-точки";
        log.clear();
    }
    // Opening a palette is the hit test's business; the tests set it directly.
    void openPalette(int p) { open[p] = true; }
    int lookups() const
    {
        int n = 0;
        for (const auto& e : log)
            n += e.rfind("lookup ", 0) == 0;
        return n;
    }
    std::size_t indexOf(const std::string& entry) const
    {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == entry)
                return i;
        ADD_FAILURE() << "no '" << entry << "' in the log";
        return log.size();
    }

    MarkingState state;
    std::vector<std::string> log;
    std::array<bool, 6> open{};
    std::map<int, Colour> fill;
    std::map<int, bool> visible;
    std::string transistor, heading, scheme;
    std::vector<std::string> lookupHeadings;
    int depth = 0;
};

ColourSet colours()
{
    ColourSet c;
    setColors(c);
    return c;
}

const std::string kPrefix = "Параметры транзистора ";

}  // namespace

TEST(MarkingState, StartState)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.state.defaultMarking();
    EXPECT_EQ(w.fill[7], c.yellow);
    EXPECT_EQ(w.fill[6], c.bordo);
    EXPECT_EQ(w.transistor, "КТ502А");
    EXPECT_EQ(w.heading, "") << "the heading waits for the start name";
    w.state.setStartName();
    EXPECT_EQ(w.state.trname, "КТ502А");
    EXPECT_EQ(w.heading, kPrefix + "КТ502А");
    // The bare name is assigned first and replaced by the rule within the same step.
    EXPECT_EQ(w.log.at(3), "heading=КТ502А");
    EXPECT_EQ(w.log.at(4), "heading=" + kPrefix + "КТ502А");
    EXPECT_EQ(w.lookups(), 0);
    EXPECT_EQ(w.state.sn, 2);
}

TEST(MarkingState, HeadingRuleSettlesAfterOneNestedRun)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.start();
    w.setHeading({"что-то другое", false});
    EXPECT_EQ(w.heading, kPrefix + "КТ502А");
    // assignment, the rule's assignment (a change), its nested run (no change): three in all
    EXPECT_EQ(w.log.size(), 3u);
}

TEST(MarkingState, FourDotChainFromStart)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.start();

    w.state.sw_Click();
    EXPECT_EQ(w.scheme, "4-точки");
    EXPECT_EQ(w.state.trname, "КТ351А");
    EXPECT_EQ(w.transistor, "КТ351А  октябрь   1985") << "three blanks before the year right after a switch";
    EXPECT_EQ(w.heading, kPrefix + "КТ351А");
    EXPECT_EQ(w.lookups(), 1);
    EXPECT_EQ(w.lookupHeadings.back(), kPrefix + "КТ351А");
    for (int k : {6, 7})
        EXPECT_FALSE(w.visible[k]);
    for (int k = 8; k <= 11; ++k)
        EXPECT_TRUE(w.visible[k]);
    const std::vector<std::string> expectedStart = {
        "hide down", "hide up", "close 0", "close 1", "close 2", "close 3", "close 4",    "close 5",
        "hide 6",    "hide 7",  "show 8",  "show 9",  "show 10", "show 11", "sw=4-точки", "heading=КТ351А"};
    EXPECT_EQ(std::vector<std::string>(w.log.begin(), w.log.begin() + expectedStart.size()), expectedStart);
    EXPECT_LT(w.indexOf("transistor=КТ351А  октябрь   1985"), w.indexOf("lookup КТ351А"));

    // A month choice changes only the dot and the date.
    w.log.clear();
    w.openPalette(4);
    w.state.cv_Click(46);
    EXPECT_EQ(w.fill[10], c.salad);
    EXPECT_EQ(w.transistor, "КТ351А  май 1985");
    EXPECT_EQ(w.state.trname, "КТ351А");
    EXPECT_EQ(w.heading, kPrefix + "КТ351А");
    EXPECT_EQ(w.lookups(), 0);
    EXPECT_FALSE(w.open[4]);
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"fill 10", "transistor=КТ351А  май 1985", "close 4",
                                        "heading=" + kPrefix + "КТ351А"}));

    // A type choice renames and looks up; the palette closes before the heading is set.
    w.log.clear();
    w.openPalette(2);
    w.state.cv_Click(29);
    EXPECT_EQ(w.fill[8], c.pink);
    EXPECT_EQ(w.state.trname, "КТ363А");
    EXPECT_EQ(w.transistor, "КТ363А  май 1985");
    EXPECT_EQ(w.heading, kPrefix + "КТ363А");
    EXPECT_EQ(w.log.at(0), "fill 8");
    EXPECT_EQ(w.log.at(1), "transistor=КТ363А  май 1985");
    EXPECT_EQ(w.log.at(2), "close 2");
    EXPECT_EQ(w.log.at(3), "heading=" + kPrefix + "КТ363А");
    EXPECT_EQ(w.log.back(), "lookup КТ363А");
    EXPECT_EQ(w.lookups(), 1);

    // Back to two dots: the earlier name, one blank before it in the heading.
    w.log.clear();
    w.state.sw_Click();
    EXPECT_EQ(w.state.trname, "КТ502А");
    EXPECT_EQ(w.transistor, "КТ502А");
    EXPECT_EQ(w.heading, kPrefix + "КТ502А");
    EXPECT_EQ(w.scheme, "2-точки");
    EXPECT_EQ(w.lookups(), 1);
    EXPECT_EQ(w.log.front(), "hide up");
    EXPECT_LT(w.indexOf("heading=" + kPrefix + "КТ502А"), w.indexOf("close 0"));
    EXPECT_EQ(w.log.back(), "lookup КТ502А");

    w.state.sw_Click();
    EXPECT_EQ(w.transistor, "КТ363А  май   1985");
}

TEST(MarkingState, TwoDotTypeThenLetter)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.start();
    w.openPalette(0);
    w.state.cv_Click(8);
    EXPECT_EQ(w.fill[7], c.dgreen);
    EXPECT_EQ(w.state.trname, "КТ3102А");
    // The new heading raises the rule once, nested, and its same-text assignment settles it.
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"fill 7", "transistor=КТ3102А", "close 0", "heading=" + kPrefix + "КТ3102А",
                                        "heading=" + kPrefix + "КТ3102А", "lookup КТ3102А"}));
    w.log.clear();
    w.openPalette(1);
    w.state.cv_Click(20);
    EXPECT_EQ(w.fill[6], c.ltobac);
    EXPECT_EQ(w.state.trname, "КТ3102Л(И)");
    EXPECT_EQ(w.transistor, "КТ3102Л(И)");
    EXPECT_EQ(w.heading, kPrefix + "КТ3102Л(И)");
    EXPECT_EQ(w.lookups(), 1);
    EXPECT_EQ(w.lookupHeadings.back(), kPrefix + "КТ3102Л(И)");
}

TEST(MarkingState, SameSwatchAgainLooksUpAgain)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.start();
    w.openPalette(0);
    w.state.cv_Click(6);
    EXPECT_EQ(w.state.trname, "КТ502А");
    EXPECT_FALSE(w.open[0]);
    EXPECT_EQ(w.lookups(), 1);
}

TEST(MarkingState, ClickWithNoPaletteOpenChangesNothing)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.start();
    const auto before = w.state;
    for (std::int16_t i : {0, 11, 29, 46, 63})
        w.state.cv_Click(i);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.state.trname, before.trname);
    EXPECT_EQ(w.state.cvind(), before.cvind());
    EXPECT_EQ(w.state.yind(), before.yind());
}

TEST(MarkingState, SwitchKeepsTheHiddenSchemesChoices)
{
    const auto c = colours();
    RecordingWindow w(c);
    w.start();
    w.openPalette(1);
    w.state.cv_Click(21);  // М(К)
    w.state.sw_Click();
    w.openPalette(5);
    w.state.cv_Click(54);
    EXPECT_EQ(w.transistor, "КТ351А  октябрь 1977");
    w.state.sw_Click();
    EXPECT_EQ(w.state.trname, "КТ502М(К)");
    EXPECT_EQ(w.state.letind(), 21);
    EXPECT_EQ(w.state.yind(), 54);
    EXPECT_EQ(w.fill[6], c.grey) << "a switch touches no dot colour";
}
