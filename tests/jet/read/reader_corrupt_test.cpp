// Damaged structures, one per case, each patched into the tiny database as
// sparse bytes; every case names the error it must give. A case found by the
// fuzzer keeps its origin in its name.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "jet/database.h"
#include "tiny_jet3.h"

namespace fs = std::filesystem;
using namespace ormis::jet;
using ormis::test::TinyJet3;

namespace {

constexpr std::size_t P = TinyJet3::kPage;

struct Patch {
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
};

enum class Stage { Open, OpenTable, Scan, None };

struct Outcome {
    Stage stage = Stage::None;
    JetError error{};
    std::vector<std::string> names;  // trname of each record, "NULL" for NULL
};

fs::path writeTemp(const std::vector<std::uint8_t>& image)
{
    static int n = 0;
    fs::path p = fs::temp_directory_path() /
        ("ormis-corrupt-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + ".mdb");
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return p;
}

// Opens, opens "transistor" and reads every value of every record; stops at the first error.
Outcome readAll(const std::vector<std::uint8_t>& image)
{
    Outcome out;
    fs::path p = writeTemp(image);
    auto db = Database::open(p);
    if (!db) {
        fs::remove(p);
        return {Stage::Open, db.error(), {}};
    }
    auto table = db->openTable("transistor");
    fs::remove(p);  // the open file stays readable
    if (!table)
        return {Stage::OpenTable, table.error(), {}};
    auto cursor = table->cursor();
    for (auto more = cursor.moveFirst();; more = cursor.moveNext()) {
        if (!more)
            return {Stage::Scan, more.error(), out.names};
        if (!*more)
            break;
        for (std::size_t i = 0; i < table->columns().size(); ++i) {
            auto v = cursor.value(i);
            if (!v)
                return {Stage::Scan, v.error(), out.names};
            if (i == 0)
                out.names.push_back(isNull(*v) ? "NULL" : std::get<std::string>(*v));
        }
    }
    return out;
}

std::vector<std::uint8_t> patched(std::vector<std::uint8_t> image, const std::vector<Patch>& patches)
{
    for (const auto& patch : patches)
        for (std::size_t i = 0; i < patch.bytes.size(); ++i)
            image[patch.offset + i] = patch.bytes[i];
    return image;
}

std::uint16_t rowStart(const std::vector<std::uint8_t>& image, std::size_t row)
{
    std::size_t at = TinyJet3::rowEntry(TinyJet3::kTableData, row);
    return static_cast<std::uint16_t>(image[at] | image[at + 1] << 8);
}

TEST(ReaderCorrupt, IntactTinyDatabaseReads)
{
    Outcome o = readAll(TinyJet3().image);
    EXPECT_EQ(o.stage, Stage::None) << o.error.text;
    EXPECT_EQ(o.names, (std::vector<std::string>{"КТ502А", "KT315", ""}));
}

TEST(ReaderCorrupt, EachDamageGivesItsError)
{
    const std::vector<std::uint8_t> base = TinyJet3().image;
    const std::size_t row0 = TinyJet3::kTableData * P + rowStart(base, 0);
    const std::size_t row2 = TinyJet3::kTableData * P + rowStart(base, 2);
    const std::size_t tdef = TinyJet3::kTableTdef * P;
    struct Case {
        const char* name;
        std::vector<Patch> patches;
        Stage stage;
        std::uint32_t page;  // where the error must point
    } cases[] = {
        {"catalog definition page of another type", {{2 * P, {0x01}}}, Stage::Open, 2},
        {"catalog usage map row beyond the map page's rows", {{2 * P + 35, {0x09, 0x03, 0, 0}}}, Stage::Open, 2},
        {"usage map pointing past the end of the file", {{tdef + 35, {0x00, 0x63, 0x00, 0x00}}}, Stage::OpenTable, 5},
        {"usage map of an unknown kind", {{3 * P + 2048 - 133 * 3, {0x02}}}, Stage::OpenTable, 3},
        {"usage map naming pages past the end",
         {{3 * P + 2048 - 133 * 3 + 5, {0x01, 0x00, 0xFF}}},
         Stage::OpenTable,
         3},
        {"column count larger than the definition", {{tdef + 25, {0xFF, 0x00}}}, Stage::OpenTable, 5},
        {"definition chained to itself", {{tdef + 4, {0x05, 0, 0, 0}}}, Stage::OpenTable, 5},
        {"definition chained past the end", {{tdef + 4, {0x40, 0, 0, 0}}}, Stage::OpenTable, 5},
        {"row count larger than the page", {{6 * P + 8, {0xFF, 0x07}}}, Stage::Scan, 6},
        {"row starting inside the offset table", {{TinyJet3::rowEntry(6, 1), {0x04, 0x00}}}, Stage::Scan, 6},
        {"row ending before it starts", {{TinyJet3::rowEntry(6, 1), {0xFF, 0x07}}}, Stage::Scan, 6},
        {"variable offset past the row's offset table", {{row0 + 28 - 5, {0xF0}}}, Stage::Scan, 6},
        {"column count leaving no room for the null mask", {{row0, {0xFF}}}, Stage::Scan, 6},
        {"inline memo longer than its field", {{row2 + 5, {0x40, 0, 0, 0x80}}}, Stage::Scan, 6},
        {"memo on a page past the end", {{row2 + 5, {0x04, 0, 0, 0x40, 0x00, 0x50, 0, 0}}}, Stage::Scan, 6},
        {"memo on the header page", {{row2 + 5, {0x04, 0, 0, 0x40, 0x00, 0x00, 0, 0}}}, Stage::Scan, 0},
        {"memo chain with both flags", {{row2 + 5, {0x04, 0, 0, 0xC0}}}, Stage::Scan, 6},
        {"memo chain longer than the file", {{row2 + 5, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x06, 0, 0}}}, Stage::Scan, 6},
        {"moved record pointing at itself",
         {{TinyJet3::rowEntry(6, 0),
           {base[TinyJet3::rowEntry(6, 0)], static_cast<std::uint8_t>(base[TinyJet3::rowEntry(6, 0) + 1] | 0x40)}},
          {row0, {0x00, 0x06, 0x00, 0x00}}},
         Stage::Scan,
         6},
        {"unknown column type", {{TinyJet3::columnEntry(5, 1), {0x13}}}, Stage::Scan, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = readAll(patched(base, c.patches));
        EXPECT_EQ(o.stage, c.stage);
        EXPECT_EQ(o.error.number, ErrorNumber::Damaged) << o.error.text;
        EXPECT_EQ(o.error.page, c.page);
    }
}

TEST(ReaderCorrupt, DeletedRowsAreSkippedAndMovedRecordsFollowed)
{
    const std::vector<std::uint8_t> base = TinyJet3().image;
    auto flagged = [&](std::size_t row, std::uint8_t flag) {
        std::size_t at = TinyJet3::rowEntry(6, row);
        return Patch{at, {base[at], static_cast<std::uint8_t>(base[at + 1] | flag)}};
    };
    const std::size_t row0 = TinyJet3::kTableData * P + rowStart(base, 0);
    struct Case {
        const char* name;
        std::vector<Patch> patches;
        std::vector<std::string> names;
    } cases[] = {
        {"middle row deleted", {flagged(1, 0x80)}, {"КТ502А", ""}},
        {"all rows deleted", {flagged(0, 0x80), flagged(1, 0x80), flagged(2, 0xC0)}, {}},
        // Record 0 now lives in row 2, which carries the deleted flag as a moved record's new home does.
        {"first record moved to row 2",
         {flagged(0, 0x40), {row0, {0x02, 0x06, 0x00, 0x00}}, flagged(2, 0x80)},
         {"", "KT315"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = readAll(patched(base, c.patches));
        EXPECT_EQ(o.stage, Stage::None) << o.error.text;
        EXPECT_EQ(o.names, c.names);
    }
}

// The same records through the other layouts a table may have: pages
// encrypted with a database key, and a usage map that lists bitmap pages.
TEST(ReaderLayouts, EncryptedPagesAndSecondKindOfUsageMap)
{
    const std::vector<std::string> expected = {"КТ502А", "KT315", ""};

    TinyJet3 encrypted;
    auto& e = encrypted.image;
    ormis::jet::applyRc4(ormis::jet::kHeaderMaskKey, std::span(&e[0x18], 126));
    const std::uint32_t key = 0x4E0F5A21;
    encrypted.set(0x3E, {0x21, 0x5A, 0x0F, 0x4E});
    ormis::jet::applyRc4(ormis::jet::kHeaderMaskKey, std::span(&e[0x18], 126));
    for (std::uint32_t page = 1; page < e.size() / P; ++page) {
        const std::uint32_t k = key ^ page;
        const std::uint8_t pageKey[4] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8),
                                         static_cast<std::uint8_t>(k >> 16), static_cast<std::uint8_t>(k >> 24)};
        ormis::jet::applyRc4(pageKey, std::span(&e[page * P], P));
    }
    Outcome o = readAll(e);
    EXPECT_EQ(o.stage, Stage::None) << o.error.text;
    EXPECT_EQ(o.names, expected);

    // Map row 2 (the table's) becomes kind 1: a list naming bitmap page 7, whose bit 6 is the data page.
    TinyJet3 bitmapped;
    auto& b = bitmapped.image;
    b.resize(8 * P, 0);
    const std::size_t mapRow = 3 * P + 2048 - 133 * 3;
    std::fill(b.begin() + static_cast<std::ptrdiff_t>(mapRow), b.begin() + static_cast<std::ptrdiff_t>(mapRow + 133),
              0);
    bitmapped.set(mapRow, {0x01, 0x07, 0x00, 0x00, 0x00});
    bitmapped.set(7 * P, {0x05, 0x01, 0x00, 0x00, 0x40});
    o = readAll(b);
    EXPECT_EQ(o.stage, Stage::None) << o.error.text;
    EXPECT_EQ(o.names, expected);

    b[7 * P] = 0x01;  // the listed page is no bitmap page
    o = readAll(b);
    EXPECT_EQ(o.stage, Stage::OpenTable);
    EXPECT_EQ(o.error.number, ErrorNumber::Damaged);
    EXPECT_EQ(o.error.page, 7u);
}

// Row 2's note moved off the row: to one long-value row, or to a chain of two.
TEST(ReaderLayouts, MemoOnLongValuePages)
{
    auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    const std::uint32_t lval = 0x4C41564C;
    const std::vector<std::uint8_t> single = bytes("\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB");  // Параметры
    std::vector<std::uint8_t> first = {0x02, 0x07, 0x00, 0x00};                              // next: row 2 of page 7
    first.insert(first.end(), 300, 'a');
    std::vector<std::uint8_t> second = {0x00, 0x00, 0x00, 0x00};
    second.insert(second.end(), 200, 'b');
    second.insert(second.end(), 50, '-');  // beyond the value's length: not part of it

    struct Case {
        const char* name;
        std::vector<std::uint8_t> header;
        std::string expected;
    } cases[] = {
        {"one long-value row", {9, 0, 0, 0x40, 0x00, 0x07, 0, 0}, "Параметры"},
        {"a chain of two rows", {0xF4, 0x01, 0, 0x00, 0x01, 0x07, 0, 0}, std::string(300, 'a') + std::string(200, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TinyJet3 tiny;
        ASSERT_EQ(tiny.addDataPage(lval, {single, first, second}), 7u);
        const std::size_t row2 = TinyJet3::kTableData * P + rowStart(tiny.image, 2);
        std::copy(c.header.begin(), c.header.end(), tiny.image.begin() + static_cast<std::ptrdiff_t>(row2 + 5));
        fs::path p = writeTemp(tiny.image);
        auto db = Database::open(p);
        fs::remove(p);
        ASSERT_TRUE(db);
        auto table = db->openTable("transistor");
        ASSERT_TRUE(table);
        auto cursor = table->cursor();
        ASSERT_TRUE(*cursor.moveFirst());
        ASSERT_TRUE(*cursor.moveNext());
        ASSERT_TRUE(*cursor.moveNext());
        auto note = cursor.value(2);
        ASSERT_TRUE(note) << note.error().text;
        EXPECT_EQ(std::get<std::string>(*note), c.expected);
    }
}

TEST(ReaderCorrupt, LookupsThatFindNothing)
{
    fs::path p = writeTemp(TinyJet3().image);
    auto db = Database::open(p);
    fs::remove(p);
    ASSERT_TRUE(db);
    auto missing = db->openTable("transistors");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().number, ErrorNumber::TableNotFound);
    EXPECT_EQ(missing.error().subject, "transistors");
    auto table = db->openTable("Transistor");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->findColumn("UKE"), std::optional<std::size_t>(1));
    EXPECT_EQ(table->findColumn("Uk"), std::nullopt);
    auto cursor = table->cursor();
    EXPECT_EQ(cursor.value(0).error().number, ErrorNumber::NoCurrentRecord);
    ASSERT_TRUE(*cursor.moveFirst());
    EXPECT_EQ(cursor.value(3).error().number, ErrorNumber::ItemNotFound);
    while (*cursor.moveNext()) {}
    EXPECT_TRUE(cursor.eof());
    EXPECT_EQ(cursor.value(0).error().number, ErrorNumber::NoCurrentRecord);
    EXPECT_FALSE(*cursor.moveNext());
}

}  // namespace
