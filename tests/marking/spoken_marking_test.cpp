#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"

#include <gtest/gtest.h>

#include <string>

using namespace ormis::marking;

namespace {

struct NoWindow : WindowOps {
    bool isPaletteOpen(int) const override { return false; }
    void closePalette(int) override {}
    void setDotFill(int, Colour) override {}
    void setDotVisible(int, bool) override {}
    void setMarkingLine(const ormis::marking::MarkingLine&) override {}
    void setHeading(const ormis::marking::Heading&) override {}
    void setSchemeCaption(const std::string&) override {}
    void hideUp() override {}
    void hideDown() override {}
    void runLookup() override {}
};

struct StartMarking : ::testing::Test {
    StartMarking() { setColors(colours); }
    ColourSet colours;
    NoWindow window;
    MarkingState state{window, colours};
};

}  // namespace

TEST_F(StartMarking, EveryDotSaysWhatItDecidesItsColourAndItsMeaning)
{
    const struct {
        int k;
        const char* spoken;
    } cases[] = {
        {7, "Тип, жёлтый, КТ502"},
        {6, "Группа, бордовый, А"},
        {8, "Тип, жёлтый, КТ351"},
        {9, "Группа, розовый, А"},
        {10, "Месяц, белый, октябрь"},
        {11, "Год, зелёный, 1985"},
        {1, ""},
        {5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dotDescription(state, c.k), c.spoken) << "dot " << c.k;
}

TEST_F(StartMarking, ADotFollowsTheSwatchChosenForIt)
{
    state.mind() = 46;
    state.letind() = 20;
    EXPECT_EQ(dotDescription(state, 10), "Месяц, салатовый, май");
    EXPECT_EQ(dotDescription(state, 6), "Группа, светло-табачный, Л(И)");
    state.cvind() = 99;  // no palette can give it
    EXPECT_EQ(dotDescription(state, 7), "Тип");
}

// Every shortened colour name is said in full, and nothing a reader spells out is left.
TEST(SpokenMarking, ColoursAreSaidInFullWords)
{
    for (int i = 0; i < kSwatchCount; ++i) {
        const std::string spoken = spokenColour(i);
        SCOPED_TRACE(std::string(tooltip(i)));
        EXPECT_EQ(spoken.find('.'), std::string::npos);
        if (tooltip(i).find('.') == std::string_view::npos) {
            EXPECT_EQ(spoken, tooltip(i)) << "a name in full stays as it is";
        }
        if (tooltip(i) == "тёмн.зелёный") {
            EXPECT_EQ(spoken, "тёмно-зелёный");
        }
        if (tooltip(i).starts_with("светл.")) {
            EXPECT_TRUE(spoken.starts_with("светло-"));
        }
    }
}

TEST(SpokenMarking, AResultSaysTheNameAndWhetherTheDatabaseHasIt)
{
    EXPECT_EQ(spokenResult("КТ3102Б", true), "КТ3102Б, есть в базе");
    EXPECT_EQ(spokenResult("КТ336А", false), "КТ336А, нет в базе данных");
}

TEST(SpokenMarking, PalettesAreNamedForWhatTheyChoose)
{
    const char* const names[kPaletteCount] = {"Палитра типа",  "Палитра группы", "Палитра типа",
                                              "Палитра группы", "Палитра месяца", "Палитра года"};
    for (int p = 0; p < kPaletteCount; ++p)
        EXPECT_EQ(paletteName(p), names[p]) << "palette " << p;
    EXPECT_EQ(paletteName(kPaletteCount), "");
}

TEST(SpokenMarking, DotsPalettesAndChosenSwatchesCorrespond)
{
    for (int p = 0; p < kPaletteCount; ++p)
        EXPECT_EQ(paletteOfDot(kPalettes[p].dot), p);
    EXPECT_EQ(paletteOfDot(2), -1);
}

TEST(SpokenMarking, SwatchMeaningsDropOnlyTheYearsSeparatingBlank)
{
    EXPECT_EQ(swatchMeaning(31), "КТ3107");
    EXPECT_EQ(swatchMeaning(21), "М(К)");
    EXPECT_EQ(swatchMeaning(46), "май");
    EXPECT_EQ(swatchMeaning(63), "1986");
}

TEST(SpokenMarking, ArrowsStayInsideThePaletteAndWrap)
{
    const struct {
        int from, step, to;
    } cases[] = {{6, 1, 7}, {6, -1, 5}, {10, 1, 0}, {0, -1, 10}, {22, -1, 31}, {53, 1, 42}, {63, 1, 54}, {54, -1, 63}};
    for (const auto& c : cases)
        EXPECT_EQ(neighbourSwatch(c.from, c.step), c.to) << c.from << " by " << c.step;
}
