// A key compared where it lies says what comparing its value says, for every record and
// every kind of column, in each text encoding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <variant>

#include "jet/database.h"
#include "jet/read/text_decoder.h"
#include "tiny_jet3.h"

namespace fs = std::filesystem;
using namespace ormis::jet;
using ormis::test::TinyJet3;
using ormis::test::TinyRow;

namespace {

// КТ502А, its prefix and a longer name, in code page 1251.
const std::string kKt502a = "\xCA\xD2\x35\x30\x32\xC0";
const std::vector<TinyRow> kRows = {
    {kKt502a, 25.0f, std::string("КТ502А")}, {std::string("\xCA\xD2\x35\x30\x32"), 1.0f, std::nullopt},
    {kKt502a + "\xC1", std::nullopt, std::string("")}, {std::string(""), 2.0f, std::string("memo")},
    {std::nullopt, 3.0f, std::string("x")},          {std::string("KT315"), 4.0f, std::nullopt},
};
const char* const kNeedles[] = {"КТ502А", "КТ502", "КТ502АБ", "", "KT315", "KT3150", "memo", "25", "КТ"};

struct File {
    fs::path dir;
    fs::path path;
    File()
    {
        std::string pattern = (fs::temp_directory_path() / "ormis-jet-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        path = dir / "trans.mdb";
        const auto image = TinyJet3(kRows).image;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    ~File() { fs::remove_all(dir); }
};

}  // namespace

TEST(TextEquals, AgreesWithTheValueOnEveryRecordAndColumn)
{
    File file;
    auto db = Database::open(file.path);
    ASSERT_TRUE(db);
    auto table = db->openTable("transistor");
    ASSERT_TRUE(table);
    auto cursor = table->cursor();
    int records = 0;
    for (auto on = cursor.moveFirst(); on && *on; on = cursor.moveNext(), ++records)
        for (std::size_t column = 0; column < table->columns().size(); ++column) {
            auto value = cursor.value(column);
            ASSERT_TRUE(value);
            const auto* text = std::get_if<std::string>(&*value);
            for (const char* needle : kNeedles) {
                auto same = cursor.textEquals(column, needle);
                ASSERT_TRUE(same);
                EXPECT_EQ(*same, text && *text == needle)
                    << "record " << records << ", column " << column << ", \"" << needle << '"';
            }
        }
    EXPECT_EQ(records, int(kRows.size()));
    // Past the end, and a column the table lacks: the engine's errors, as value() gives them.
    EXPECT_EQ(cursor.textEquals(0, "x").error().code(), cursor.value(0).error().code());
    ASSERT_TRUE(cursor.moveFirst());
    EXPECT_EQ(cursor.textEquals(99, "x").error().code(), cursor.value(99).error().code());
}

TEST(TextEquals, EachEncodingComparesAsItDecodes)
{
    const auto bytes = [](std::initializer_list<int> b) {
        return std::vector<std::uint8_t>(b.begin(), b.end());
    };
    struct Case {
        const char* what;
        TextDecoder decoder;
        std::vector<std::uint8_t> stored;
    };
    const Case cases[] = {
        {"code page 1251", TextDecoder::builtIn(1251), bytes({0xCA, 0xD2, 0x33, 0xC0})},
        {"UTF-16", TextDecoder::ucs2(), bytes({0x1A, 0x04, 0x22, 0x04, 0x33, 0x00, 0x10, 0x04})},
        {"compressed UTF-16", TextDecoder::ucs2(), bytes({0xFF, 0xFE, 0x00, 0x1A, 0x04, 0x22, 0x04, 0x00, 0x33, 0x00,
                                                          0x10, 0x04})},
    };
    std::string scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string decoded = c.decoder.decode(c.stored);
        ASSERT_EQ(decoded, "КТ3А");
        for (const char* text : {"КТ3А", "КТ3", "КТ3АА", "", "КТ3Б", "KT3A"})
            EXPECT_EQ(c.decoder.equals(c.stored, text, scratch), decoded == text) << text;
    }
}
