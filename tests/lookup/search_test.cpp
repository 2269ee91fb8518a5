#include "lookup/search.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "session/record_words.h"
#include "lookup_fixture.h"

using ormis::jet::ColumnType;
using ormis::jet::Null;
using ormis::lookup::baza;
using ormis::session::Lines;
using ormis::session::noDataLines;
using ormis::lookup::polja;
using ormis::test::RecordedLines;
using ormis::test::ScratchDir;
using ormis::test::transistor;

namespace {

const Lines kKt502a = {"Uke= 25 В",  "Ik_имп= 150 мА", "Ik= 100 мА",
                       "Fгр= 5 МГц", "Pрасс= 350 мВт", "Стат.коэфф.перед.(мин(типовой)макс.)= 40(-)240"};

// A Null name first and one in the middle, the same name twice, and names that
// only look like composed ones.
ormis::test::Rows handbookRows()
{
    return {
        transistor(Null{}, 1, 1, 1, 1, 1, std::string("null first")),
        transistor(std::string("КТ502А"), 25, 150, 100, 5, 350, std::string("40(-)240")),
        transistor(std::string("КТ502А"), 99, 99, 99, 99, 99, std::string("second КТ502А")),
        transistor(std::string("кт315а"), 15, 100, 50, 250, 150, std::string("lower case")),
        transistor(std::string("KT315Б"), 15, 100, 50, 250, 150, std::string("Latin K and T")),
        transistor(std::string("КТ361Г "), 35, 100, 50, 250, 150, std::string("trailing blank")),
        transistor(Null{}, 2, 2, 2, 2, 2, std::string("null in the middle")),
        transistor(std::string("КТ3102Е"), 20, 200, 100, 300, 250, std::string("400(-)1000")),
    };
}

class Search : public ::testing::Test {
protected:
    ScratchDir dir;
    ormis::lookup::Recordset rs = ormis::test::openTable(ormis::test::writeDb(dir / "trans.mdb", handbookRows()));
    RecordedLines out;
};

}  // namespace

TEST_F(Search, MatchesExactNamesOnly)
{
    struct Case {
        const char* name;
        const char* trname;
        const char* firstLine;  // nullptr: no match
        const char* lastLine;
    };
    const Case cases[] = {
        {"first of two records wins, past a Null name", "КТ502А", "Uke= 25 В",
         "Стат.коэфф.перед.(мин(типовой)макс.)= 40(-)240"},
        {"last record, past a Null name", "КТ3102Е", "Uke= 20 В", "Стат.коэфф.перед.(мин(типовой)макс.)= 400(-)1000"},
        {"stored in lower case", "КТ315А", nullptr, nullptr},
        {"stored with Latin K and T", "КТ315Б", nullptr, nullptr},
        {"stored with a trailing blank", "КТ361Г", nullptr, nullptr},
        {"searched with a leading blank", " КТ502А", nullptr, nullptr},
        {"lower case matches itself", "кт315а", "Uke= 15 В", "Стат.коэфф.перед.(мин(типовой)макс.)= lower case"},
        {"empty name", "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        out.writes.clear();
        auto found = baza(rs, c.trname, out);
        ASSERT_TRUE(found.ok()) << found.error().text;
        ASSERT_EQ(out.writes.size(), 1u);
        if (c.firstLine) {
            EXPECT_TRUE(*found);
            EXPECT_FALSE(rs.Eof()) << "the record found stays current";
            EXPECT_EQ(out.writes[0][0], c.firstLine);
            EXPECT_EQ(out.writes[0][5], c.lastLine);
        } else {
            EXPECT_FALSE(*found);
            EXPECT_TRUE(rs.Eof()) << "no record is current after a miss";
            EXPECT_EQ(out.writes[0], noDataLines());
        }
    }
}

// baza runs polja on a hit, and polja again writes the same lines,
// after a miss polja leaves the no-data state alone.
TEST_F(Search, BazaThenPoljaAsTheWindowRunsThem)
{
    ASSERT_TRUE(*baza(rs, "КТ502А", out));
    ASSERT_TRUE(polja(rs, out).ok());
    ASSERT_EQ(out.writes.size(), 2u);
    EXPECT_EQ(out.writes[0], kKt502a);
    EXPECT_EQ(out.writes[1], kKt502a);

    ASSERT_TRUE(*baza(rs, "КТ502А", out)) << "the same name again, from the first record";
    EXPECT_EQ(out.writes[2], kKt502a);

    ASSERT_FALSE(*baza(rs, "КТ999Я", out));
    ASSERT_TRUE(polja(rs, out).ok());
    ASSERT_EQ(out.writes.size(), 4u) << "polja without a current record writes nothing";
    EXPECT_EQ(out.writes[3], noDataLines());
    EXPECT_EQ(noDataLines(), (Lines{"нет в базе данных", "", "", "", "", ""}));
}

TEST(SearchEmptyTable, NeverMatchesAndRaisesNothing)
{
    ScratchDir dir;
    auto rs = ormis::test::openTable(ormis::test::writeDb(dir / "trans.mdb", {}));
    RecordedLines out;
    for (const char* name : {"КТ502А", ""}) {
        auto found = baza(rs, name, out);
        ASSERT_TRUE(found.ok()) << found.error().text;
        EXPECT_FALSE(*found);
    }
    ASSERT_EQ(out.writes.size(), 2u);
    EXPECT_EQ(out.writes[1], noDataLines());
    EXPECT_TRUE(polja(rs, out).ok());
    EXPECT_EQ(out.writes.size(), 2u);
}

// The labels' Latin letters and the Cyrillic units, code point by code point.
TEST_F(Search, LabelsMixLatinAndCyrillicWhereTheyStand)
{
    ASSERT_TRUE(*baza(rs, "КТ502А", out));
    const Lines& l = out.writes[0];
    EXPECT_EQ(l[0], "Uke= 25 \u0412");
    EXPECT_EQ(l[1], "Ik_\u0438\u043c\u043f= 150 \u043c\u0410");
    EXPECT_EQ(l[2], "Ik= 100 \u043c\u0410");
    EXPECT_EQ(l[3], "F\u0433\u0440= 5 \u041c\u0413\u0446");
    EXPECT_EQ(l[4], "P\u0440\u0430\u0441\u0441= 350 \u043c\u0412\u0442");
    EXPECT_EQ(l[5],
              "\u0421\u0442\u0430\u0442.\u043a\u043e\u044d\u0444\u0444.\u043f\u0435\u0440\u0435\u0434.(\u043c\u0438"
              "\u043d(\u0442\u0438\u043f\u043e\u0432\u043e\u0439)\u043c\u0430\u043a\u0441.)= 40(-)240");
}

// Values a line cannot take as a number: Null, text in a number column, a
// number in "beta", a date. Each shows without a crash.
TEST(ParameterLines, OddValuesShowAsStored)
{
    ScratchDir dir;
    const std::vector<ormis::jet::ColumnSpec> columns = {
        {"transname", ColumnType::Text, 20}, {"Uke", ColumnType::Double},   {"Ikmax", ColumnType::Text, 20},
        {"Ik", ColumnType::Integer},         {"Fgr", ColumnType::Currency}, {"Prass", ColumnType::DateTime},
        {"beta", ColumnType::Long}};
    const ormis::test::Rows rows = {
        {std::string("odd"), 2.5, std::string("до 150"), std::int16_t{-3}, ormis::jet::Currency{5000},
         ormis::jet::DateTime{36526}, std::int32_t{40}},
        {std::string("empty"), Null{}, Null{}, Null{}, Null{}, Null{}, Null{}},
        {std::string("blank texts"), 0.0, std::string(""), std::int16_t{0}, ormis::jet::Currency{0}, Null{},
         std::int32_t{-1}},
    };
    auto rs = ormis::test::openTable(ormis::test::writeDb(dir / "trans.mdb", rows, columns));
    struct Case {
        const char* name;
        Lines lines;
    };
    const Case cases[] = {
        {"odd",
         {"Uke= 2.5 В", "Ik_имп=до 150 мА", "Ik=-3 мА", "Fгр= .5 МГц", "Pрасс= —",
          "Стат.коэфф.перед.(мин(типовой)макс.)= 40"}},
        {"empty", {"Uke= —", "Ik_имп= —", "Ik= —", "Fгр= —", "Pрасс= —", "Стат.коэфф.перед.(мин(типовой)макс.)= —"}},
        {"blank texts",
         {"Uke= 0 В", "Ik_имп= мА", "Ik= 0 мА", "Fгр= 0 МГц", "Pрасс= —", "Стат.коэфф.перед.(мин(типовой)макс.)= -1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedLines out;
        ASSERT_TRUE(*baza(rs, c.name, out));
        EXPECT_EQ(out.writes.at(0), c.lines);
    }
}

// A column the fill or the search needs and the table lacks is the engine's
// 3265, naming the column; only a table with records reads the key at all.
TEST(ParameterLines, MissingColumnIsItemNotFound)
{
    struct Case {
        const char* missing;
        bool withRecord;
        bool failsAtAll;
    };
    for (const Case c : {Case{"transname", true, true}, Case{"Uke", true, true}, Case{"beta", true, true},
                         Case{"transname", false, false}}) {
        SCOPED_TRACE(std::string(c.missing) + (c.withRecord ? " with a record" : " in an empty table"));
        ScratchDir dir;
        auto columns = ormis::test::transistorColumns();
        std::vector<ormis::jet::Value> row = transistor(std::string("КТ502А"), 25, 150, 100, 5, 350, std::string("b"));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name != c.missing)
                continue;
            columns[i].name = "other";
        }
        ormis::test::Rows rows;
        if (c.withRecord)
            rows.push_back(row);
        auto rs = ormis::test::openTable(ormis::test::writeDb(dir / "trans.mdb", rows, columns));
        RecordedLines out;
        auto found = baza(rs, "КТ502А", out);
        if (!c.failsAtAll) {
            EXPECT_TRUE(found.ok());
            continue;
        }
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error().code(), 3265);
        EXPECT_EQ(found.error().subject, c.missing);
        EXPECT_TRUE(out.writes.empty()) << "no half-filled lines";
    }
}

// The count the table definition records is set beside what a whole walk found: a name missed in
// a table that does not add up may be one of its lost records, and the lines say the file is
// damaged with both counts; a match, or a miss in a table that adds up, is answered as ever.
TEST(SearchInADamagedTable, AMissWhereTheCountDoesNotAddUpSaysTheFileIsDamaged)
{
    struct Case {
        const char* name;
        std::uint32_t recorded;  // written over the definition's count of 2
        const char* trname;
        bool matched;
        bool damaged;
    };
    const Case cases[] = {
        {"whole, a miss", 2, "КТ999Я", false, false},
        {"two records short, a miss", 4, "КТ999Я", false, true},
        {"a record past the count, a miss", 1, "КТ999Я", false, true},
        {"short, but the name is there", 4, "КТ3102Е", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const auto file = ormis::test::writeDb(dir / "trans.mdb", {transistor(std::string("КТ502А"), 25, 150, 100, 5, 350, std::string("b")),
                                                                   transistor(std::string("КТ3102Е"), 20, 200, 100, 300, 250, std::string("b"))});
        {
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            bytes.seekp(5 * 2048 + 12);  // the user table's definition, its row count
            const char count[4] = {char(c.recorded), 0, 0, 0};
            bytes.write(count, 4);
        }
        auto rs = ormis::test::openTable(file);
        RecordedLines out;
        auto found = ormis::lookup::search(rs, c.trname, out);
        ASSERT_TRUE(found.ok()) << found.error().text;
        EXPECT_EQ(found->matched, c.matched);
        ASSERT_EQ(found->damaged.has_value(), c.damaged);
        ASSERT_EQ(out.writes.size(), 1u);
        if (c.matched)
            continue;
        if (!c.damaged) {
            EXPECT_EQ(out.writes[0], noDataLines());
            EXPECT_FALSE(rs.RowCountError());
            continue;
        }
        EXPECT_EQ(found->damaged->found, 2u);
        EXPECT_EQ(found->damaged->recorded, c.recorded);
        EXPECT_EQ(out.writes[0], (Lines{"файл повреждён", "записей прочитано: 2",
                                        "записей по описанию таблицы: " + std::to_string(c.recorded), "", "", ""}));
        const auto error = rs.RowCountError();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), 3049);
        EXPECT_EQ(error->text, "База данных '" + file.string() + "' повреждена: в таблице 'transistor' прочитано записей 2, а её описание (страница 5) называет " + std::to_string(c.recorded) + ".");
        EXPECT_FALSE(*baza(rs, c.trname, out)) << "baza answers as search does";
        EXPECT_EQ(out.writes.back(), out.writes[0]);
    }
}
