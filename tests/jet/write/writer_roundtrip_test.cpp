// Files written by the Jet 3 writer, read back by our reader and both oracles.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <fstream>

#include "jet/write/jet3_writer_layout.h"
#include "jet/write/jet3_writer_row.h"
#include "writer_test_support.h"

namespace ormis::test {
namespace {

using jet::ColumnType;
using jet::Null;
using jet::Value;

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(WriterRoundTrip, EveryTypeCyrillicNullAndEmptyText)
{
    const jet::TableSpec table{"transistor",
                               {{"transname", ColumnType::Text, 20},
                                {"Uke", ColumnType::Single},
                                {"Ожидание", ColumnType::Double},
                                {"count", ColumnType::Long},
                                {"small", ColumnType::Integer},
                                {"tiny", ColumnType::Byte},
                                {"ok", ColumnType::Boolean},
                                {"price", ColumnType::Currency},
                                {"made", ColumnType::DateTime},
                                {"raw", ColumnType::Binary, 8},
                                {"beta", ColumnType::Text, 40},
                                {"notes", ColumnType::Memo}}};
    const std::vector<std::vector<Value>> rows = {
        {std::string("КТ502Г"), 40.0f, 0.1, 150, std::int16_t{-5}, std::uint8_t{255}, true, jet::Currency{12500},
         jet::DateTime{45000.5}, jet::Bytes{0x01, 0xAB, 0xFF}, std::string("80(-)240"),
         std::string("Uкэ0 = 40 В; «кавычки», ёЁ, №")},
        {Null{}, Null{}, Null{}, Null{}, Null{}, Null{}, false, Null{}, Null{}, Null{}, Null{}, Null{}},
        {std::string(""), 0.0f, 0.0, 0, std::int16_t{0}, std::uint8_t{0}, false, jet::Currency{0}, jet::DateTime{0},
         jet::Bytes{}, std::string(""), std::string("")},
        {std::string("ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ"), FLT_MAX, -1e300, INT32_MIN, std::int16_t{SHRT_MIN}, std::uint8_t{1}, true,
         jet::Currency{-1}, jet::DateTime{36526.75}, jet::Bytes(8, 0x5A), repeat("ж", 40),
         std::string("tab\tand\nnew line\\")},
        {std::string("Tab\there"), 1e-30f, 5e-324, INT32_MAX, std::int16_t{SHRT_MAX}, std::uint8_t{128}, false,
         jet::Currency{922337203685477LL}, jet::DateTime{73050 + 86399 / 86400.0}, Null{}, Null{}, Null{}},
    };
    ScratchDir dir;
    const auto file = dir / "all.mdb";
    ASSERT_TRUE(jet::writeJet3(file, table, rows).ok());
    // Where the oracles cannot run (the tests built for node) expectAllReadersRead says so and skips.
    if (haveMdbTools()) {
        EXPECT_EQ(mdbToolsTableNames(file), std::vector<std::string>{"transistor"});
    }
    if (haveMdbReader()) {
        EXPECT_EQ(mdbReaderTableNames(file), std::vector<std::string>{"transistor"});
    }
    expectAllReadersRead(file, table, rows);
}

// Memo bytes live in the row while it fits, on one LVAL row when they fit
// one, and on a chain of LVAL rows beyond that.
TEST(WriterRoundTrip, MemoInlineOnOneLongValuePageAndChained)
{
    const jet::TableSpec table{"memos",
                               {{"id", ColumnType::Long},
                                {"text", ColumnType::Text, 255},
                                {"note", ColumnType::Memo},
                                {"more", ColumnType::Memo}}};
    const std::string full255 = repeat("щ", 255);
    const std::vector<std::vector<Value>> rows = {
        {1, std::string("inline, short"), std::string("коротко"), Null{}},
        {2, std::string("inline, spans two 256-byte boundaries"), repeat("м", 700), std::string("")},
        {3, full255, repeat("д", 1900), std::string("x")},   // row too long: one LVAL row
        {4, full255, repeat("ц", 5000), repeat("ч", 1990)},  // a chain, and a second memo moved out
        {5, std::string("largest first"), repeat("а", 1200), repeat("б", 1000)},
        {6, Null{}, repeat("ф", 8000), Null{}},  // mdb-export shows at most 16 KiB of UTF-8
    };
    ScratchDir dir;
    const auto file = dir / "memo.mdb";
    ASSERT_TRUE(jet::writeJet3(file, table, rows).ok());
    expectAllReadersRead(file, table, rows);
}

// The jump table of long rows: eod = 1 + 4 + the three text lengths, and
// the row adds 4 offsets, the jumps, the count and a one-byte null mask.
TEST(WriterRoundTrip, LongRowsJumpTable)
{
    struct Case {
        const char* name;
        int a, b, c;
        std::size_t jumps;  // entries the reader counts
        bool dummy;         // the last of them is the 0xFF filler
    };
    const Case cases[] = {
        {"short row", 10, 20, 30, 0, false},
        {"eod 250, no jump", 245, 0, 0, 0, false},
        {"eod 251: only the dummy", 246, 0, 0, 1, true},
        {"eod 255: only the dummy", 250, 0, 0, 1, true},
        {"offset exactly 256", 251, 10, 0, 1, false},
        {"one jump", 100, 100, 95, 1, false},
        {"eod 505: one jump, no dummy", 255, 245, 0, 1, false},
        {"eod 506: one jump and the dummy", 255, 246, 0, 2, true},
        {"two jumps", 255, 255, 100, 2, false},
        {"longest", 255, 255, 255, 3, false},
        {"null then long", 0, 255, 255, 2, false},
    };
    const jet::TableSpec table{"rows",
                               {{"n", ColumnType::Long},
                                {"a", ColumnType::Text, 255},
                                {"b", ColumnType::Text, 255},
                                {"c", ColumnType::Text, 255}}};
    jet::jet3::RowShape shape;
    for (const auto& c : table.columns) {
        jet::jet3::ColumnLayout l{c.type, c.name};
        l.length = c.textLength;
        shape.columns.push_back(l);
    }
    shape = jet::jet3::layOutColumns(shape.columns);

    std::vector<std::vector<Value>> rows;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto text = [](int n) { return n == 0 ? Value{Null{}} : Value{repeat("ы", n)}; };
        rows.push_back({static_cast<std::int32_t>(rows.size()), text(k.a), text(k.b), text(k.c)});
        jet::jet3::RowCells cells = jet::jet3::emptyCells(shape);
        cells.var = {std::string(k.a, 'x'), std::string(k.b, 'x'), std::string(k.c, 'x')};
        const auto packed = jet::jet3::packRow(shape, cells);
        ASSERT_TRUE(packed);
        EXPECT_EQ((packed->size() - 1) / 256, k.jumps);
        const std::size_t eod = 5 + k.a + k.b + k.c;
        EXPECT_EQ(eod / 256 < k.jumps, k.dummy);
    }
    ScratchDir dir;
    const auto file = dir / "rows.mdb";
    ASSERT_TRUE(jet::writeJet3(file, table, rows).ok());
    expectAllReadersRead(file, table, rows);
}

// The first byte of the user table's usage map: 0 for a bitmap of 1024
// pages, 1 for the list of bitmap pages.
int usageMapKind(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    const std::size_t tdef = jet::jet3::kUserTdefPage * jet::jet3::kPageSize;
    const unsigned char* pointer = &bytes[tdef + jet::jet3::tdef::kUsageMap];
    const std::size_t page = pointer[1] | (pointer[2] << 8) | (pointer[3] << 16);
    const std::size_t row = pointer[0];
    const unsigned char* p = &bytes[page * jet::jet3::kPageSize];
    const std::size_t start = p[10 + 2 * row] | (p[11 + 2 * row] << 8);
    return p[start];
}

TEST(WriterRoundTrip, ManyRowsAcrossBothKindsOfUsageMap)
{
    struct Case {
        const char* name;
        int rows;
        int textBytes;  // 1000 bytes: one row a page
        int nullEvery;  // 0: no NULL names (short rows would share the pages)
        int mapKind;
    };
    const Case cases[] = {
        {"1024 data pages", 1024, 1000, 0, 0},
        {"1025 data pages", 1025, 1000, 0, 1},
        {"100 000 rows", 100000, 12, 7, 1},
    };
    const jet::TableSpec table{"big", {{"n", ColumnType::Long}, {"name", ColumnType::Memo}, {"x", ColumnType::Single}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::vector<Value>> rows;
        rows.reserve(k.rows);
        for (int i = 0; i < k.rows; ++i) {
            std::string name = "КТ" + std::to_string(i);
            name += std::string(k.textBytes - name.size() + 2, 'z');  // "КТ" is 2 bytes in 1251
            const bool null = k.nullEvery != 0 && i % k.nullEvery == 3;
            rows.push_back({i, null ? Value{Null{}} : Value{name}, static_cast<float>(i) / 8});
        }
        ScratchDir dir;
        const auto file = dir / "big.mdb";
        ASSERT_TRUE(jet::writeJet3(file, table, rows).ok());
        EXPECT_EQ(usageMapKind(file), k.mapKind);
        expectAllReadersRead(file, table, rows);
    }
}

TEST(WriterRoundTrip, EmptyTable)
{
    const jet::TableSpec table{"transistor", {{"transname", ColumnType::Text, 20}, {"Uke", ColumnType::Single}}};
    ScratchDir dir;
    const auto file = dir / "empty.mdb";
    ASSERT_TRUE(jet::writeJet3(file, table, {}).ok());
    expectAllReadersRead(file, table, {});
}

// A Western file: the code page the caller names goes to the header, and the
// text is stored in it.
TEST(WriterRoundTrip, CodePage1252)
{
    const jet::TableSpec table{"Teile", {{"Name", ColumnType::Text, 50}, {"Preis", ColumnType::Double}}};
    const std::vector<std::vector<Value>> rows = {{std::string("Café € œ"), 3.25}, {std::string(""), Null{}}};
    ScratchDir dir;
    const auto file = dir / "west.mdb";
    ASSERT_TRUE(jet::writeJet3(file, table, rows, 1252).ok());
    expectAllReadersRead(file, table, rows, 1252);
    const auto cyrillic = jet::writeJet3(file, table, {{std::string("КТ"), 1.0}}, 1252);
    ASSERT_FALSE(cyrillic.ok());
    EXPECT_NE(cyrillic.error().text.find("символа «К» нет в кодовой странице 1252"), std::string::npos);
}

// The bundled database is rebuilt on every change of its source: the same
// input must give the same bytes (no clock, no stray memory in the file).
TEST(WriterRoundTrip, SameInputSameBytes)
{
    const jet::TableSpec table{"transistor", {{"transname", ColumnType::Text, 20}, {"notes", ColumnType::Memo}}};
    const std::vector<std::vector<Value>> rows = {{std::string("КТ502Г"), repeat("п", 3000)},
                                                  {Null{}, std::string("x")}};
    ScratchDir dir;
    ASSERT_TRUE(jet::writeJet3(dir / "a.mdb", table, rows).ok());
    ASSERT_TRUE(jet::writeJet3(dir / "b.mdb", table, rows).ok());
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(dir / "a.mdb"), bytes(dir / "b.mdb"));
}

}  // namespace
}  // namespace ormis::test
