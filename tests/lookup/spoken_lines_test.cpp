// The six lines as a screen reader says them, made from the record's values, never from the
// text the lines show.
#include "session/record_words.h"

#include <gtest/gtest.h>

#include <string>

using namespace ormis::lookup;
using ormis::session::kNoSourceData;
using ormis::session::lineNote;
using ormis::session::spokenName;
using ormis::session::spokenValue;

namespace {

Record withValue(std::size_t i, Amount value)
{
    Record record = recordNotFound();
    record.found = true;
    record.quantities[i].value = std::move(value);
    return record;
}

Number single(float v) { return Number{ormis::jet::Value(v)}; }

}  // namespace

TEST(SpokenLines, EachLineIsAQuantityInWords)
{
    EXPECT_EQ(spokenName(0), "Напряжение коллектор-эмиттер");
    EXPECT_EQ(spokenName(5), "Статический коэффициент передачи тока");
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(spokenName(i).empty());
        EXPECT_EQ(spokenName(i).find_first_of("=_.()"), std::string::npos);
        EXPECT_EQ(spokenName(i).find("—"), std::string::npos);
    }
    EXPECT_EQ(spokenName(6), "");
}

TEST(SpokenLines, ValuesAreSaidWithoutTheSymbolsShown)
{
    const struct {
        std::size_t line;
        Amount value;
        const char* said;
    } cases[] = {
        {0, single(25), "25 вольт"},
        {0, std::string(" 25 "), "25 вольт"},  // text stored in a number column: its blanks aside
        {1, std::string("0.5"), "0,5 миллиампер"},
        {1, single(0.5f), ",5 миллиампер"},  // as N writes it
        {2, NoValue{}, "нет данных"},
        {3, single(300), "300 мегагерц"},
        {4, single(350), "350 милливатт"},
        {0, std::string("45"), "45 вольт"},
        {5, std::string("40(120)240"), "минимум 40, типовое 120, максимум 240"},
        {5, std::string("80(-)240"), "минимум 80, максимум 240"},
        {5, std::string("-(-)-"), "нет данных"},
        {5, std::string("150"), "150"},
        {5, single(150), "150"},  // a number in "beta"
        {5, NoValue{}, "нет данных"},
        {5, std::string(""), "нет данных"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenValue(withValue(c.line, c.value), c.line), c.said) << c.line << " " << c.said;
    EXPECT_EQ(spokenValue(recordNotFound(), 0), "нет в базе данных") << "the line for a name the table lacks";
    EXPECT_EQ(spokenValue(recordNotFound(), 1), "нет данных");
}

TEST(SpokenLines, ALineNoteKeepsOnlyWhatIsTrueOfTheLine)
{
    Record record = withValue(0, NoValue{});
    record.quantities[1].value = single(1);
    record.notes = {true, "Справочный лист radiolibrary.ru.", "https://radiolibrary.ru/x", ""};
    EXPECT_EQ(lineNote(record, 0), kNoSourceData);
    EXPECT_EQ(lineNote(record, 1), "");
    record.notes = {};
    EXPECT_EQ(lineNote(record, 0), "") << "without notes nothing is claimed";
}

// The structure is told from the record, the same words for every face.
TEST(SpokenLines, TheStructureIsToldOrSaidToBeUnknown)
{
    struct Case {
        const char* name;
        bool found;
        const char* stored;
        const char* told;
    };
    const Case cases[] = {
        {"n-p-n", true, "n-p-n", "структура n-p-n"},
        {"p-n-p with blanks around it", true, " p-n-p ", "структура p-n-p"},
        {"a record without one", true, "", "структура неизвестна"},
        {"only blanks", true, "  ", "структура неизвестна"},
        {"no record of the name", false, "", "структура неизвестна"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record record = recordNotFound();
        record.found = c.found;
        record.notes.structure = c.stored;
        EXPECT_EQ(ormis::session::structureText(record), c.told);
    }
    const ormis::session::Say english = [](const char*, std::string_view word) {
        return word == "структура " ? std::string("structure ") : std::string("structure unknown");
    };
    Record npn = recordNotFound();
    npn.found = true;
    npn.notes.structure = "n-p-n";
    EXPECT_EQ(ormis::session::structureText(npn, english), "structure n-p-n");
    EXPECT_EQ(ormis::session::structureText(recordNotFound(), english), "structure unknown");
}
