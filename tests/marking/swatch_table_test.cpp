#include "marking/swatch_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ormis::marking;

TEST(SwatchTable, PaletteRunsCoverAllSwatches)
{
    const int counts[] = {11, 11, 10, 10, 12, 10};
    int next = 0;
    for (int p = 0; p < kPaletteCount; ++p) {
        EXPECT_EQ(kPalettes[p].first, next);
        EXPECT_EQ(kPalettes[p].count(), counts[p]);
        next = kPalettes[p].last + 1;
        for (int i = kPalettes[p].first; i <= kPalettes[p].last; ++i)
            EXPECT_EQ(palette(i), p);
    }
    EXPECT_EQ(next, kSwatchCount);
}

TEST(SwatchTable, NoColourTwiceInAPaletteAndEveryColourUsed)
{
    std::set<std::string_view> used;  // member pointers have no order; their names do
    for (const auto& p : kPalettes) {
        std::set<std::string_view> inPalette;
        for (int i = p.first; i <= p.last; ++i) {
            EXPECT_TRUE(inPalette.insert(colourName(kSwatches[i].colour)).second) << "swatch " << i;
            used.insert(colourName(kSwatches[i].colour));
        }
    }
    EXPECT_EQ(used.size(), 20u);
}

TEST(SwatchTable, TagsAreExactCyrillicTexts)
{
    EXPECT_EQ(std::string(tag(6)) + std::string(tag(11)),
              "\u041A\u0422\u0035\u0030\u0032\u0410");  // КТ502А, all Cyrillic letters
    EXPECT_EQ(tag(10),
              "\u041A\u041F"
              "364");
    EXPECT_EQ(tag(20), "\u041B(\u0418)");
    EXPECT_EQ(tag(21), "\u041C(\u041A)");
    EXPECT_EQ(tag(54), " 1977");
    EXPECT_EQ(std::string(tag(51)) + std::string(tag(54)), "октябрь 1977");
    EXPECT_EQ(tag(51), "октябрь");
    EXPECT_EQ(tag(59), " 1982") << "white means a different code in the year palette";
    for (int i = 0; i <= 31; ++i) {
        if (i == 10 || palette(i) == 1)
            continue;
        EXPECT_EQ(tag(i).substr(0, 4), "КТ") << "type swatch " << i;
    }
}

TEST(SwatchTable, TooltipIsTheColourName)
{
    EXPECT_EQ(tooltip(0), "бордовый");
    EXPECT_EQ(tooltip(9), "серебряный");
    EXPECT_EQ(tooltip(58), "бирюзовый");
    ColourSet c;
    setColors(c);
    EXPECT_EQ(colour(3, c), c.brown);
    EXPECT_EQ(colour(63, c), c.lblue);
}
