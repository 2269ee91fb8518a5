// The bundled trans.mdb holds data/transistors.tsv unchanged: every row in the
// source's order, every text to the byte (Cyrillic through Windows-1251 and
// back), NULL where the source has an empty cell, every number as the Single
// the source's text reads as. Checked through our reader and through mdb-export.
#include <gtest/gtest.h>

#include <charconv>

#include "data_source.h"
#include "jet/database.h"

namespace ormis::test {
namespace {

std::optional<float> asSingle(const std::string& text)
{
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

std::string shown(const Cell& cell) { return cell ? "\"" + *cell + "\"" : std::string("NULL"); }

// Whether `dumped` (one table as some reader shows it) is `source`, cell by cell.
void expectSameTable(const SourceTable& source, const std::vector<std::string>& columns,
                     const std::vector<std::vector<Cell>>& dumped)
{
    std::vector<std::string> sourceColumns;
    for (const auto& c : source.columns)
        sourceColumns.push_back(c.name);
    ASSERT_EQ(columns, sourceColumns);
    ASSERT_EQ(dumped.size(), source.rows.size()) << "records in the database against rows in the source";
    for (std::size_t r = 0; r < source.rows.size(); ++r) {
        const auto& want = source.rows[r];
        const auto& got = dumped[r];
        ASSERT_EQ(got.size(), want.size()) << "record " << r + 1;
        for (std::size_t c = 0; c < want.size(); ++c) {
            SCOPED_TRACE("source line " + std::to_string(r + 2) + " (" + shown(want[0]) + "), column " +
                         source.columns[c].name);
            if (!want[c] || !got[c]) {
                EXPECT_EQ(shown(got[c]), shown(want[c]));
            } else if (source.columns[c].type == "single") {
                const auto wantNumber = asSingle(*want[c]);
                const auto gotNumber = asSingle(*got[c]);
                ASSERT_TRUE(wantNumber) << "the source's " << shown(want[c]) << " is no number";
                ASSERT_TRUE(gotNumber) << "the database gave " << shown(got[c]);
                EXPECT_EQ(*gotNumber, *wantNumber) << "source " << *want[c] << ", database " << *got[c];
            } else {
                EXPECT_EQ(*got[c], *want[c]);
            }
        }
    }
}

std::string shortest(float v)
{
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

class BundledDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        source_ = readSourceTable();
        ASSERT_EQ(source_.error, "");
        ASSERT_TRUE(std::filesystem::exists(bundledDatabasePath()))
            << bundledDatabasePath() << " is missing: build the trans_mdb target";
    }
    SourceTable source_;
};

TEST_F(BundledDatabase, OurReaderShowsEverySourceRowUnchanged)
{
    auto db = jet::Database::open(bundledDatabasePath());
    ASSERT_TRUE(db) << db.error().code() << " " << db.error().text;
    EXPECT_EQ(db->version(), jet::JetVersion::Jet3);
    // The header must name the code page the text is in: other programs read the file by it.
    EXPECT_EQ(db->headerCodePage(), 1251);
    auto table = db->openTable("transistor");
    ASSERT_TRUE(table) << table.error().code() << " " << table.error().text;

    std::vector<std::string> columns;
    for (std::size_t c = 0; c < table->columns().size(); ++c) {
        const auto& column = table->columns()[c];
        columns.push_back(column.name);
        if (c >= source_.columns.size())
            continue;
        const std::string& type = source_.columns[c].type;
        const auto expected = type == "single" ? jet::ColumnType::Single
            : type == "memo"                   ? jet::ColumnType::Memo
                                               : jet::ColumnType::Text;
        EXPECT_EQ(column.type, expected) << column.name;
        if (type.rfind("text(", 0) == 0) {
            EXPECT_EQ(std::to_string(column.length), type.substr(5, type.size() - 6)) << column.name;
        }
    }

    std::vector<std::vector<Cell>> rows;
    auto cursor = table->cursor();
    for (auto on = cursor.moveFirst();; on = cursor.moveNext()) {
        ASSERT_TRUE(on) << on.error().code() << " " << on.error().text;
        if (!*on)
            break;
        std::vector<Cell> row;
        for (std::size_t c = 0; c < table->columns().size(); ++c) {
            auto value = cursor.value(c);
            ASSERT_TRUE(value) << value.error().code() << " " << value.error().text;
            if (jet::isNull(*value))
                row.emplace_back(std::nullopt);
            else if (const auto* text = std::get_if<std::string>(&*value))
                row.emplace_back(*text);
            else if (const auto* number = std::get_if<float>(&*value))
                row.emplace_back(shortest(*number));
            else
                row.emplace_back("<a value of variant index " + std::to_string(value->index()) + ">");
        }
        rows.push_back(std::move(row));
    }
    expectSameTable(source_, columns, rows);
}

TEST_F(BundledDatabase, MdbExportShowsEverySourceRowUnchanged)
{
    if (!haveMdbTools())
        GTEST_SKIP() << "mdb-export is not installed (Debian package mdbtools)";
    const auto exported = mdbExport(bundledDatabasePath(), "transistor", std::string("CP1251"));
    ASSERT_TRUE(exported.ok) << exported.error;
    expectSameTable(source_, exported.columns, exported.rows);
}

}  // namespace
}  // namespace ormis::test
