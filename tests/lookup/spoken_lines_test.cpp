#include "lookup/parameter_tips.h"
#include "lookup/spoken_lines.h"

#include <gtest/gtest.h>

#include <string>

using namespace ormis::lookup;

TEST(SpokenLines, EachLineIsAQuantityInWords)
{
    EXPECT_EQ(lineQuantity(0), "Напряжение коллектор-эмиттер");
    EXPECT_EQ(lineQuantity(5), "Статический коэффициент передачи тока");
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(lineQuantity(i).empty());
        EXPECT_EQ(lineQuantity(i).find_first_of("=_.()"), std::string::npos);
        EXPECT_EQ(lineQuantity(i).find("—"), std::string::npos);
    }
    EXPECT_EQ(lineQuantity(6), "");
}

TEST(SpokenLines, ValuesAreSaidWithoutTheSymbolsShown)
{
    const struct {
        std::size_t line;
        const char* shown;
        const char* said;
    } cases[] = {
        {0, "Uke= 25 В", "25 вольт"},
        {0, "Uke=  25 В", "25 вольт"},
        {1, "Ik_имп= 0.5 мА", "0,5 миллиампер"},
        {2, "Ik= —", "нет данных"},
        {3, "Fгр= 300 МГц", "300 мегагерц"},
        {4, "Pрасс= 350 мВт", "350 милливатт"},
        {0, "Uke=45", "45"},  // text stored in a number column, shown as it stands
        {5, "Стат.коэфф.перед.(мин(типовой)макс.)= 40(120)240", "минимум 40, типовое 120, максимум 240"},
        {5, "Стат.коэфф.перед.(мин(типовой)макс.)= 80(-)240", "минимум 80, максимум 240"},
        {5, "Стат.коэфф.перед.(мин(типовой)макс.)= -(-)-", "нет данных"},
        {5, "Стат.коэфф.перед.(мин(типовой)макс.)= 150", "150"},
        {5, "Стат.коэфф.перед.(мин(типовой)макс.)= —", "нет данных"},
        {0, "нет в базе данных", "нет в базе данных"},
        {1, "", "нет данных"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenLineValue(c.line, c.shown), c.said) << c.shown;
}

TEST(SpokenLines, ALineNoteKeepsOnlyWhatIsTrueOfTheLine)
{
    const std::string remark = "Справочный лист radiolibrary.ru.\nИсточник: radiolibrary.ru";
    EXPECT_EQ(lineNote(std::string(kNoSourceData) + "\n" + remark), kNoSourceData);
    EXPECT_EQ(lineNote(remark), "");
    EXPECT_EQ(lineNote(""), "");
}
