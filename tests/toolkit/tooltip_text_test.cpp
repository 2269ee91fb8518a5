#include "toolkit/tooltip_text_p.h"

#include <gtest/gtest.h>

using ormis::toolkit::wrappedForTooltip;

TEST(TooltipText, LongLinesBreakAtBlanksAndLinesStayLines)
{
    const struct {
        const char* name;
        QString text, shown;
    } cases[] = {
        {"short stays", "Источник: radiolibrary.ru", "Источник: radiolibrary.ru"},
        {"at the last blank that fits",
         "Таблица rudatasheet.ru (по справочнику). Uкэ при Rбэ=10 кОм; Iк_имп — импульсный ток",
         "Таблица rudatasheet.ru (по справочнику). Uкэ при Rбэ=10 кОм;\nIк_имп — импульсный ток"},
        {"each line on its own", "нет данных в источниках\nПервая   строка.",
         "нет данных в источниках\nПервая строка."},
        {"a longer word keeps its line", "а слово-без-единого-пробела-длиннее-шестидесяти-знаков-остаётся-целым б",
         "а\nслово-без-единого-пробела-длиннее-шестидесяти-знаков-остаётся-целым\nб"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrappedForTooltip(c.text), c.shown) << c.name;
}
