// The tooltips of the heading and the six lines, composed from the current record
// found, without a window: the remark, the sites of the source, and why a line is empty.
#include "session/record_words.h"

#include <gtest/gtest.h>

#include "lookup/search.h"
#include "lookup_fixture.h"

using ormis::jet::Null;
using ormis::jet::Value;
using ormis::lookup::baza;
using ormis::session::shortSource;
using ormis::session::Tips;
using ormis::session::tipsOf;
using ormis::test::annotatedTransistor;
using ormis::test::RecordedLines;
using ormis::test::ScratchDir;

namespace {

TEST(ShortSource, NamesTheSitesOfTheAddresses)
{
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"handbook, p. 5; an unnamed public file (a parts list)", ""},
        {"https://radiolibrary.ru/reference/transistor/kt502g.html (Характеристики транзистора КТ502Г)",
         "Источник: radiolibrary.ru"},
        {"http://rudatasheet.ru/transistors/kt350_kt351_kt352/", "Источник: rudatasheet.ru"},
        {"cf. https://www.ltwiki.org/index.php?title=Standard.bjt", "Источник: ltwiki.org"},
        {"https://datasheet.com.ua?option=com_content", "Источник: datasheet.com.ua"},
        {"(https://tribolgarki.ru/tsvetovaya-markirovka-tranzistorov-kt3102)", "Источник: tribolgarki.ru"},
        {"as read at https://elektro40.ru/kt203.", "Источник: elektro40.ru"},
        {"httpd logs; https:// ; https://a.ru", "Источник: a.ru"},
        {"GitHub repositories by their owner and name: https://github.com/madmpro/spice-workspace/blob/6812/a.bjt; "
         "https://github.com/ra3xdh/qucs_s/blob/c988/library/BJT_Extended.lib",
         "Источники: github.com/madmpro/spice-workspace, github.com/ra3xdh/qucs_s"},
        {"a gist and GitHub itself: https://gist.github.com/6d188a6315d4 | https://github.com | https://github.com/x",
         "Источники: gist.github.com, github.com"},
        {"one site however written: https://GitHub.com/billydos/components-catalog (data); "
         "https://github.com/billydos/components-catalog (docs)|https://WWW.Radiolibrary.ru/x",
         "Источники: github.com/billydos/components-catalog, radiolibrary.ru"},
        {"https://a.ru https://b.ru https://c.ru https://d.ru https://a.ru/again", "Источники: a.ru, b.ru, c.ru и др."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortSource(c.source), c.expected) << c.source;
}

constexpr char kRemark[] = "Справочный лист radiolibrary.ru. fгр не найдена.";
constexpr char kNothingFound[] = "Существование группы подтверждено; параметры в доступных источниках не найдены.";

// A record with values and one gap, one with none, one without remark or source
// whose beta is an empty text.
ormis::test::Rows annotatedRows()
{
    return {
        annotatedTransistor("КТ502Г", {40.0f, 350.0f, 150.0f, Null{}, 350.0f, std::string("80(-)240")},
                            std::string(kRemark),
                            std::string("https://radiolibrary.ru/reference/transistor/kt502g.html (card)")),
        annotatedTransistor("КТ3107А", {Null{}, Null{}, Null{}, Null{}, Null{}, Null{}}, std::string(kNothingFound),
                            std::string("an unnamed public file (a parts list)")),
        annotatedTransistor("bare", {1.0f, Null{}, 2.0f, 3.0f, 4.0f, std::string("")}, Null{}, Null{}),
        annotatedTransistor(
            "long", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, std::string("1(-)2")},
            std::string("Первая строка.\nА эта   длиннее шестидесяти знаков, потому делится по пробелу; "
                        "слово-без-единого-пробела-длиннее-шестидесяти-знаков-остаётся-целым."),
            std::string("https://a.ru https://b.ru https://c.ru https://github.com/owner/repository")),
    };
}

class RecordTips : public ::testing::Test {
protected:
    Tips tipsFor(const char* name)
    {
        RecordedLines lines;
        auto found = baza(rs, name, lines);
        EXPECT_TRUE(found.ok() && *found) << (found.ok() ? name : found.error().text);
        return lines.records.empty() ? Tips{} : tipsOf(lines.records.back());
    }
    ScratchDir dir;
    ormis::lookup::Recordset rs = ormis::test::openTable(
        ormis::test::writeDb(dir / "trans.mdb", annotatedRows(), ormis::test::annotatedTransistorColumns()));
};

TEST_F(RecordTips, EveryLineCarriesTheRemarkAndSourceAndAnEmptyOneSaysWhy)
{
    const std::string about = std::string(kRemark) + "\nИсточник: radiolibrary.ru";
    const std::string gap = "нет данных в источниках\n" + about;
    EXPECT_EQ(tipsFor("КТ502Г"), (Tips{about, about, about, about, gap, about, about})) << "only Fgr is empty";

    const std::string nothing = kNothingFound;
    const std::string none = "нет данных в источниках\n" + nothing;
    EXPECT_EQ(tipsFor("КТ3107А"), (Tips{nothing, none, none, none, none, none, none}))
        << "a source without an address adds no line";

    EXPECT_EQ(tipsFor("bare"), (Tips{"", "", "нет данных в источниках", "", "", "", "нет данных в источниках"}))
        << "no remark, no source; an empty beta text is no value";
}

// The texts stand as stored: breaking them into short lines is for the screen only, and a
// screen reader is given them whole.
TEST_F(RecordTips, TextsAreNotBrokenForTheScreen)
{
    const std::string whole = "Первая строка.\nА эта   длиннее шестидесяти знаков, потому делится по пробелу; "
                              "слово-без-единого-пробела-длиннее-шестидесяти-знаков-остаётся-целым.\n"
                              "Источники: a.ru, b.ru, c.ru и др.";
    EXPECT_EQ(tipsFor("long")[0], whole);
    EXPECT_EQ(tipsFor("long")[6], whole);
}

TEST_F(RecordTips, NoRecordMeansNoTips)
{
    RecordedLines lines;
    ASSERT_FALSE(*baza(rs, "КТ999Я", lines));
    ASSERT_EQ(lines.records.size(), 1u);
    EXPECT_EQ(tipsOf(lines.records.back()), Tips{});
}

// A trans.mdb from before the remark and source columns, or with only one of them:
// the window claims nothing, and nothing fails.
TEST(TipsOfAnOlderTable, AreEmptyWithoutAnError)
{
    for (const char* kept : {"", "remark", "source"}) {
        SCOPED_TRACE(std::string("kept: ") + (*kept ? kept : "neither"));
        ScratchDir dir;
        auto columns = ormis::test::annotatedTransistorColumns();
        auto row = annotatedRows()[0];
        for (std::size_t c = columns.size(); c-- > 7;) {
            if (columns[c].name == kept)
                continue;
            columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(c));
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
        }
        auto rs = ormis::test::openTable(ormis::test::writeDb(dir / "trans.mdb", {row}, columns));
        RecordedLines lines;
        auto found = baza(rs, "КТ502Г", lines);
        ASSERT_TRUE(found.ok()) << found.error().text;
        ASSERT_TRUE(*found);
        EXPECT_EQ(tipsOf(lines.records.back()), Tips{});
    }
}

}  // namespace
