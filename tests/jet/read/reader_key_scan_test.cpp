// A search asks textEquals of every record, which compares a key as the one byte string
// that decodes to the text asked (where the code page has exactly one) and checks each row
// in line. Walked as a search walks, it must answer what the general way answers (the
// value read and compared), record for record and error for error: on the bundled
// database, on every public sample, and on damaged copies of both.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "jet/database.h"
#include "jet/read/text_decoder.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;
using namespace ormis::jet;

namespace {

// What one step of a walk came to: a record, the end, or an error with its place.
struct Step {
    bool ok;
    bool on;
    int code;
    std::uint32_t page;
    std::uint32_t offset;
    bool operator==(const Step&) const = default;
};

template <class T> Step stepOf(const Result<T>& r, bool on)
{
    if (r)
        return {true, on, 0, 0, 0};
    return {false, false, r.error().code(), r.error().page, r.error().offset};
}

std::vector<std::string> textsOf(const Table& table, std::size_t column)
{
    std::set<std::string> texts;
    auto cursor = table.cursor();
    for (auto on = cursor.moveFirst(); on && *on && texts.size() < 6; on = cursor.moveNext())
        if (auto v = cursor.value(column); v)
            if (const auto* text = std::get_if<std::string>(&*v))
                texts.insert(*text);
    return {texts.begin(), texts.end()};
}

// Every Text column of every table, for each needle: a walk asking only textEquals beside
// one reading the value. Adds the answers compared to `compared`.
void expectSearchesAgree(const fs::path& file, int& compared)
{
    auto db = Database::open(file);
    if (!db)
        return;
    auto names = db->tableNames(true);
    if (!names)
        return;
    for (const auto& name : *names) {
        auto table = db->openTable(name);
        if (!table)
            continue;
        for (std::size_t column = 0; column < table->columns().size(); ++column) {
            if (table->columns()[column].type != ColumnType::Text)
                continue;
            std::vector<std::string> needles = textsOf(*table, column);
            for (const char* other : {"", "КТ9999Я", "\xEF\xBF\xBD", "\xFF", "日本"})
                needles.emplace_back(other);
            for (const std::string& needle : needles) {
                SCOPED_TRACE(name + "." + table->columns()[column].name + " = \"" + needle + "\"");
                auto search = table->cursor();
                auto reference = table->cursor();
                auto on = search.moveFirst();
                auto referenceOn = reference.moveFirst();
                for (int record = 0;; ++record) {
                    const Step step = stepOf(on, on && *on);
                    ASSERT_EQ(step, stepOf(referenceOn, referenceOn && *referenceOn)) << "record " << record;
                    if (!step.ok || !step.on)
                        break;
                    auto same = search.textEquals(column, needle);
                    auto value = reference.value(column);
                    ASSERT_EQ(stepOf(same, true), stepOf(value, true)) << "record " << record;
                    if (same) {
                        const auto* text = std::get_if<std::string>(&*value);
                        ASSERT_EQ(*same, text && *text == needle) << "record " << record;
                        ++compared;
                    }
                    on = search.moveNext();
                    referenceOn = reference.moveNext();
                }
            }
        }
    }
}

std::vector<std::uint8_t> load(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void save(const fs::path& p, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> databases()
{
    std::vector<fs::path> files;
    if (const fs::path bundled = fs::path(ORMIS_BINARY_DIR) / "trans.mdb"; fs::is_regular_file(bundled))
        files.push_back(bundled);
    if (const fs::path dir(ORMIS_SAMPLES_DIR); fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".mdb")
                files.push_back(entry.path());
    return files;
}

}  // namespace

TEST(KeyScan, AnswersAsTheValueDoesOnEveryDatabase)
{
    const auto files = databases();
    if (files.empty())
        GTEST_SKIP() << "neither the bundled database nor the samples were found";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        int compared = 0;
        expectSearchesAgree(file, compared);
        EXPECT_GT(compared, 0);
    }
}

// Bytes spread over the whole file changed one at a time (the row tables, rows and keys of
// every data page among them), and the file cut short: wherever the damage lands, both ways
// give the same records and the same error at the same place.
TEST(KeyScan, AnswersAsTheValueDoesOnDamagedCopies)
{
    const auto files = databases();
    if (files.empty())
        GTEST_SKIP() << "neither the bundled database nor the samples were found";
    ormis::test::ScratchDir scratch;
    const fs::path damaged = scratch.path() / "damaged.mdb";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> bytes = load(file);
        struct Damage {
            std::size_t at;
            std::uint8_t mask;
        };
        std::vector<Damage> damages;
        for (std::size_t i = 1; i <= 48; ++i)
            damages.push_back({(i * 7919u) % bytes.size(), static_cast<std::uint8_t>(i % 2 ? 0xFF : 0x80)});
        for (const Damage& d : damages) {
            SCOPED_TRACE("byte " + std::to_string(d.at));
            std::vector<std::uint8_t> copy = bytes;
            copy[d.at] ^= d.mask;
            save(damaged, copy);
            int compared = 0;
            expectSearchesAgree(damaged, compared);
        }
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() * 2 / 3));
        save(damaged, cut);
        int compared = 0;
        expectSearchesAgree(damaged, compared);
    }
}

// The bytes a search compares with are the only ones that decode to the text: every byte's
// own character finds that byte back, and a text with no byte, or with more than one byte
// for one of its characters, has none.
TEST(KeyScan, OnlyBytesOfATextDecodeBackToIt)
{
    for (int codePage : {1251, 1252}) {
        SCOPED_TRACE(codePage);
        const TextDecoder decoder = TextDecoder::builtIn(codePage);
        for (int b = 0; b < 256; ++b) {
            const std::uint8_t byte = static_cast<std::uint8_t>(b);
            const std::string text = decoder.decode(std::span(&byte, 1));
            int sameText = 0;
            for (int other = 0; other < 256; ++other) {
                const std::uint8_t o = static_cast<std::uint8_t>(other);
                sameText += decoder.decode(std::span(&o, 1)) == text;
            }
            const auto only = decoder.onlyBytesOf(text);
            if (sameText == 1) {
                ASSERT_TRUE(only) << "byte " << b;
                EXPECT_EQ(*only, std::string(1, static_cast<char>(byte))) << "byte " << b;
            } else {
                EXPECT_FALSE(only) << "byte " << b << " shares its character with " << sameText - 1 << " others";
            }
        }
    }
    const TextDecoder cp1251 = TextDecoder::builtIn(1251);
    EXPECT_EQ(cp1251.onlyBytesOf("КТ315А"), std::optional<std::string>("\xCA\xD2\x33\x31\x35\xC0"));
    EXPECT_EQ(cp1251.onlyBytesOf(""), std::optional<std::string>(""));
    for (const char* none : {"日本", "\xFF", "\xD0", "КТ\xD0"})
        EXPECT_FALSE(cp1251.onlyBytesOf(none)) << none;
    EXPECT_FALSE(TextDecoder::ucs2().onlyBytesOf("KT315"));  // compressed or not: two ways to store it
}
