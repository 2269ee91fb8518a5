// The small decoders, each fed a buffer built in the test.
#include <gtest/gtest.h>

#include "jet/read/page_reader.h"
#include "jet/read/row_layout.h"
#include "jet/read/text_decoder.h"
#include "jet/read/value_decoders.h"

using namespace ormis::jet;

namespace {

using B = std::vector<std::uint8_t>;

TEST(TextDecoding, Utf16AndItsCompressedForm)
{
    struct Case {
        const char* name;
        B bytes;
        std::string expected;
    } cases[] = {
        {"plain UTF-16LE", {0x1A, 0x04, 0x22, 0x04, 0x35, 0x00}, "КТ5"},
        {"compressed, one-byte run only", {0xFF, 0xFE, 'K', 'T', '3'}, "KT3"},
        {"compressed, switching to units and back", {0xFF, 0xFE, 'A', 0x00, 0x1A, 0x04, 0x00, 'B'}, "AКB"},
        {"surrogate pair", {0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {"lone surrogate and an odd byte", {0x00, 0xDC, 0x41}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"empty", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextDecoder::ucs2().decode(c.bytes), c.expected);
    }
}

TEST(TextDecoding, Jet3CodePages)
{
    const B bytes = {0xCA, 0xD2, 0x35, 0x30, 0x32, 0xC0};
    EXPECT_EQ(TextDecoder::builtIn(1251).decode(bytes), "КТ502А");
    EXPECT_EQ(TextDecoder::builtIn(1252).decode(bytes), "ÊÒ502À");
    auto koi8 = TextDecoder::iconv("KOI8-R");
    ASSERT_TRUE(koi8);
    EXPECT_EQ(koi8->decode(B{0xEB, 0xF4}), "КТ");
    auto gbk = TextDecoder::iconv("GBK");
    ASSERT_TRUE(gbk);
    EXPECT_EQ(gbk->decode(B{0xB1, 0xE0, 0xC2, 0xEB, 0xB1}), "编码\xEF\xBF\xBD");  // a cut-off last character
    EXPECT_FALSE(TextDecoder::iconv("NO-SUCH-CHARSET"));

    // Every length around the string's inline buffer and past it, the decoder
    // writing ahead of the last character: each must come out whole and exact
    // (1251 makes "Ж" two bytes, "€" three).
    const TextDecoder cp1251 = TextDecoder::builtIn(1251);
    for (const B& unit : {B{'7'}, B{0xC6}, B{0x88}, B{0xC6, '7', 0x88}}) {
        const std::string unitText = cp1251.decode(unit);
        B in;
        std::string expected;
        for (int n = 0; n <= 40; ++n) {
            SCOPED_TRACE(std::to_string(n) + " times " + unitText);
            EXPECT_EQ(cp1251.decode(in), expected);
            in.insert(in.end(), unit.begin(), unit.end());
            expected += unitText;
        }
    }

    struct Name {
        const char* name;
        int number;
    } names[] = {
        {"1251", 1251}, {"CP1251", 1251}, {"cp1252", 1252}, {"windows-1251", 1251}, {"WIN1251", 1251}, {"MS936", 936},
        {"GBK", 0},     {"CP", 0},        {"", 0}};
    for (const auto& n : names)
        EXPECT_EQ(codePageNumberOf(n.name), n.number) << n.name;
}

// A Jet 3 row of 310 bytes: two variable columns, the second past byte 256,
// so its offset needs the jump table.
TEST(RowLayoutJet3, JumpTableCarriesOffsetsPast256)
{
    B row = {2};
    row.insert(row.end(), 300, 'a');
    row.insert(row.end(), {'x', 'y', 'z'});
    row.insert(row.end(), {0x30, 0x2D, 0x01, 0x01, 0x02, 0x03});  // eod, off1, off0, jump0, count, mask
    ASSERT_EQ(row.size(), 310u);
    const std::filesystem::path path = "row.mdb";
    PageReader page(row, 6, path);
    RowLayout layout;
    ASSERT_TRUE(layout.parse(page, 0, static_cast<std::uint16_t>(row.size()), jet3Format, 2));
    Column first{.name = "a", .type = ColumnType::Text, .number = 0, .length = 255, .varIndex = 0};
    Column second{.name = "b", .type = ColumnType::Text, .number = 1, .length = 255, .varIndex = 1};
    Column added{.name = "c", .type = ColumnType::Text, .number = 9, .length = 255, .varIndex = 2};
    auto a = layout.field(first, 0);
    auto b = layout.field(second, 0);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->size(), 300u);
    EXPECT_EQ(std::string(b->begin(), b->end()), "xyz");
    EXPECT_TRUE(layout.present(second));
    EXPECT_FALSE(layout.present(added));  // a column added after the row was written

    row[row.size() - 6] = 0x40;  // eod beyond the offset table
    RowLayout broken;
    ASSERT_TRUE(broken.parse(page, 0, static_cast<std::uint16_t>(row.size()), jet3Format, 2));
    auto bad = broken.field(second, 0);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().number, ErrorNumber::Damaged);
    EXPECT_EQ(bad.error().page, 6u);
}

TEST(NumericValues, MagnitudeSignAndScale)
{
    struct Case {
        const char* name;
        B bytes;
        bool negative;
        std::string digits;
    } cases[] = {
        {"zero", B(17, 0), false, "0"},
        {"12345 negative", {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x39, 0x30, 0, 0}, true, "12345"},
        {"2^96, the top word",
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false,
         "79228162514264337593543950336"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = numericOf(c.bytes, 18, 2);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->negative, c.negative);
        EXPECT_EQ(n->digits, c.digits);
        EXPECT_EQ(n->scale, 2);
    }
    EXPECT_FALSE(numericOf(B(16, 0), 18, 2));
}

}  // namespace
