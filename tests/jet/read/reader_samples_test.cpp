// Every public sample database reads, table by table, as the two independent
// readers read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <variant>

#include "jet/database.h"
#include "jet/read/value_decoders.h"
#include "oracles.h"

namespace fs = std::filesystem;
using namespace ormis::jet;
using ormis::test::Cell;
using ormis::test::OracleTable;

namespace {

fs::path samplesDir() { return fs::path(ORMIS_SAMPLES_DIR); }

struct Sample {
    const char* file;
    JetVersion version;
    std::vector<std::string> tables;  // user tables, catalog order
    // Tables with records moved to other pages: the oracles read those at the
    // place they were moved to, the engine at their place in the table.
    std::vector<std::string> movedRecords = {};
};

// CTest lists a case by its file, not by the bytes of its parameter.
void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.file; }

const std::vector<Sample> kSamples = {
    {"generated-jet3-Parts.mdb", JetVersion::Jet3, {"Parts"}},
    {"jackcess-delColTestV1997.mdb", JetVersion::Jet3, {"Table1"}},
    {"jackcess-overflowTestV1997.mdb", JetVersion::Jet3, {"Table1"}},
    {"jackcess-testV1997.mdb", JetVersion::Jet3, {"Table1", "Table2", "Table3", "Table4"}},
    {"ucanaccess-charsetGBK.mdb", JetVersion::Jet3, {"table1"}},
    {"jackcess-delColTestV2000.mdb", JetVersion::Jet4, {"Table1"}},
    {"jackcess-testUnicodeCompV2003.mdb", JetVersion::Jet4, {"Table"}, {"MSysAccessStorage"}},
};

std::string hex(const Bytes& b, bool upper)
{
    std::string s;
    char two[3];
    for (auto x : b) {
        std::snprintf(two, sizeof two, upper ? "%02X" : "%02x", x);
        s += two;
    }
    return s;
}

std::string currencyText(Currency c)
{
    std::int64_t v = c.tenThousandths;
    std::uint64_t a = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%llu.%04llu", v < 0 ? "-" : "", static_cast<unsigned long long>(a / 10000),
                  static_cast<unsigned long long>(a % 10000));
    return buf;
}

std::string numericText(const Numeric& n)
{
    std::string d = n.digits;
    if (n.scale > 0) {
        if (d.size() <= n.scale)
            d.insert(0, n.scale + 1 - d.size(), '0');
        d.insert(d.size() - n.scale, ".");
    }
    return (n.negative ? "-" : "") + d;
}

std::string guidText(const Guid& g)
{
    const auto& b = g.bytes;
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[3], b[2],
                  b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return buf;
}

// Seconds since 1970 of a Jet date, rounded to the nearest millisecond.
double epochMilliseconds(DateTime d) { return std::round((d.days - 25569.0) * 86400000.0); }

std::string dateText(DateTime d)
{
    auto seconds = static_cast<std::time_t>(std::floor(epochMilliseconds(d) / 1000.0 + 0.5));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

enum class Oracle { MdbExport, MdbReader };

// Whether our value matches the oracle's cell, allowing for how that oracle prints.
::testing::AssertionResult sameCell(const Value& v, const Cell& cell, Oracle oracle, ColumnType type)
{
    auto fail = [&](const std::string& ours) {
        return ::testing::AssertionFailure() << "ours " << ours << ", oracle " << (cell ? *cell : "NULL");
    };
    if (isNull(v))
        return cell ? fail("NULL") : ::testing::AssertionSuccess();
    if (auto s = std::get_if<std::string>(&v)) {
        // mdb-export ends text at its first U+0000 and prints "" as NULL.
        const std::string text = oracle == Oracle::MdbExport ? s->substr(0, s->find('\0')) : *s;
        if (text.empty() && oracle == Oracle::MdbExport)
            return cell ? fail("\"\"") : ::testing::AssertionSuccess();
        return cell && *cell == text ? ::testing::AssertionSuccess() : fail("\"" + *s + "\"");
    }
    if (!cell)
        return fail("a value");
    const std::string& c = *cell;
    return std::visit(
        [&](auto&& x) -> ::testing::AssertionResult {
            using T = std::decay_t<decltype(x)>;
            std::string ours;
            if constexpr (std::is_same_v<T, bool>)
                ours = x ? "1" : "0";
            else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                               std::is_same_v<T, std::int32_t>)
                ours = std::to_string(x);
            else if constexpr (std::is_same_v<T, Currency>)
                ours = currencyText(x);
            else if constexpr (std::is_same_v<T, Numeric>)
                ours = numericText(x);
            else if constexpr (std::is_same_v<T, Guid>) {
                // mdb-export hexes the braced text (-b hex), written without its
                // last dash; mdb-reader prints it bare, in lower case.
                const std::string text = guidText(x);
                if (oracle == Oracle::MdbExport) {
                    std::string mdbtools = text;
                    mdbtools.erase(mdbtools.rfind('-'), 1);
                    ours = hex(Bytes(mdbtools.begin(), mdbtools.end()), true);
                } else {
                    for (char ch : text.substr(1, text.size() - 2))
                        ours += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                }
            } else if constexpr (std::is_same_v<T, Bytes>) {
                // mdb-export's hex of a Binary (not OLE) value stops at its first zero byte.
                if (oracle == Oracle::MdbExport && type == ColumnType::Binary)
                    ours = hex(Bytes(x.begin(), std::find(x.begin(), x.end(), 0)), true);
                else if (oracle == Oracle::MdbExport)
                    ours = hex(x, true);
                else
                    ours = "0x" + hex(x, false);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                if (oracle == Oracle::MdbExport)
                    ours = dateText(x);
                else if (std::abs(epochMilliseconds(x) - std::strtod(c.c_str(), nullptr)) <= 1.0)
                    return ::testing::AssertionSuccess();
                else
                    return fail(std::to_string(epochMilliseconds(x)));
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                // mdb-reader prints the exact value; mdb-export rounds to 15 or 6 digits.
                double theirs = std::strtod(c.c_str(), nullptr);
                double tolerance = oracle == Oracle::MdbReader ? 0 : (std::is_same_v<T, float> ? 1e-6 : 1e-14);
                if (theirs == static_cast<double>(x) ||
                    std::abs(theirs - static_cast<double>(x)) <= tolerance * std::abs(static_cast<double>(x)))
                    return ::testing::AssertionSuccess();
                return fail(std::to_string(x));
            }
            return ours == c ? ::testing::AssertionSuccess() : fail(ours);
        },
        v);
}

// Tables with a column of a type no reader decodes (Access' own 0x11 in
// MSysAccessObjects): mdb-reader refuses them, mdb-export prints nothing.
bool everyTypeDecoded(const Table& table)
{
    for (const auto& c : table.columns())
        if (c.type != ColumnType::Boolean && !decoderFor(c.type))
            return false;
    return true;
}

bool sameRecord(const std::vector<Value>& ours, const std::vector<Cell>& theirs, Oracle which, const Table& table)
{
    if (ours.size() != theirs.size())
        return false;
    for (std::size_t i = 0; i < ours.size(); ++i)
        if (!sameCell(ours[i], theirs[i], which, table.columns()[i].type))
            return false;
    return true;
}

// The table reads as the oracle printed it: the same columns, the same
// records in the same order (or, with anyOrder, the same records).
void expectTableMatches(const Database& db, const std::string& tableName, const OracleTable& oracle, Oracle which,
                        bool anyOrder = false)
{
    SCOPED_TRACE(tableName);
    auto table = db.openTable(tableName);
    ASSERT_TRUE(table) << table.error().text;
    if (!everyTypeDecoded(*table))
        return;
    ASSERT_TRUE(oracle.ok) << oracle.error;
    std::vector<std::string> names;
    for (const auto& c : table->columns())
        names.push_back(c.name);
    EXPECT_EQ(names, oracle.columns);
    std::vector<std::vector<Value>> records;
    Cursor cursor = table->cursor();
    for (auto more = cursor.moveFirst();; more = cursor.moveNext()) {
        ASSERT_TRUE(more) << more.error().text << " page " << more.error().page;
        if (!*more)
            break;
        std::vector<Value> record;
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto v = cursor.value(i);
            ASSERT_TRUE(v) << v.error().text;
            record.push_back(*v);
        }
        records.push_back(std::move(record));
    }
    EXPECT_TRUE(cursor.eof());
    ASSERT_EQ(records.size(), oracle.rows.size());
    std::vector<bool> matched(oracle.rows.size(), false);
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (!anyOrder) {
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_TRUE(sameCell(records[r][i], oracle.rows[r][i], which, table->columns()[i].type))
                    << "record " << r << ", column " << names[i];
            continue;
        }
        bool found = false;
        for (std::size_t o = 0; o < oracle.rows.size() && !found; ++o)
            if (!matched[o] && sameRecord(records[r], oracle.rows[o], which, *table))
                matched[o] = found = true;
        EXPECT_TRUE(found) << "record " << r << " is not among the oracle's";
    }
}

class SampleTest : public ::testing::TestWithParam<Sample> {
protected:
    void SetUp() override
    {
        if (!fs::is_directory(samplesDir()))
            GTEST_SKIP() << "sample databases not found at " << samplesDir() << "; nothing to compare";
        ::unsetenv("MDB_JET3_CHARSET");
    }
    fs::path path() const { return samplesDir() / GetParam().file; }
    bool movedRecords(const std::string& table) const
    {
        const auto& m = GetParam().movedRecords;
        return std::find(m.begin(), m.end(), table) != m.end();
    }
};

TEST_P(SampleTest, OpensWithItsVersionAndUserTables)
{
    auto db = Database::open(path());
    ASSERT_TRUE(db) << db.error().text;
    EXPECT_EQ(db->version(), GetParam().version);
    auto names = db->tableNames();
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, GetParam().tables);
    if (ormis::test::haveMdbTools()) {
        EXPECT_EQ(*names, ormis::test::mdbToolsTableNames(path()));
    }
    if (ormis::test::haveMdbReader()) {
        EXPECT_EQ(*names, ormis::test::mdbReaderTableNames(path()));
    }
    auto all = db->tableNames(true);
    ASSERT_TRUE(all);
    EXPECT_NE(std::find(all->begin(), all->end(), "MSysObjects"), all->end());
}

TEST_P(SampleTest, ReadsAsMdbExportDoes)
{
    if (!ormis::test::haveMdbTools())
        GTEST_SKIP() << "mdb-export (Debian package mdbtools) is not installed";
    auto db = Database::open(path());
    ASSERT_TRUE(db) << db.error().text;
    auto tables = db->tableNames(true);  // the system tables too: more layouts, long values
    ASSERT_TRUE(tables);
    for (const auto& t : *tables)
        expectTableMatches(*db, t, ormis::test::mdbExport(path(), t), Oracle::MdbExport, movedRecords(t));
}

TEST_P(SampleTest, ReadsAsMdbReaderDoes)
{
    if (!ormis::test::haveMdbReader())
        GTEST_SKIP() << "mdb-reader is not installed (npm ci in tests/oracles)";
    // mdb-reader reads Jet 3 text as Windows-1252 whatever the file says.
    auto db = Database::open(path(), OpenOptions{.jet3Charset = "1252"});
    ASSERT_TRUE(db) << db.error().text;
    auto tables = db->tableNames(true);
    ASSERT_TRUE(tables);
    for (const auto& t : *tables)
        expectTableMatches(*db, t, ormis::test::mdbReaderDump(path(), t), Oracle::MdbReader, movedRecords(t));
}

// A walk of the whole table is judged by the count the definition records: a sound file, system
// tables and tables with moved or deleted records included, must never raise that alarm.
TEST_P(SampleTest, EveryTableWalkedWholeFindsTheRowCountItsDefinitionRecords)
{
    auto db = Database::open(path());
    ASSERT_TRUE(db) << db.error().text;
    auto tables = db->tableNames(true);
    ASSERT_TRUE(tables);
    for (const auto& name : *tables) {
        auto table = db->openTable(name);
        ASSERT_TRUE(table) << name << ": " << table.error().text;
        Cursor cursor = table->cursor();
        auto on = cursor.moveFirst();
        while (on && *on)
            on = cursor.moveNext();
        ASSERT_TRUE(on) << name << ": " << on.error().text;
        EXPECT_EQ(cursor.recordsPassed(), table->recordedRowCount()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTest, ::testing::ValuesIn(kSamples), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.file; *p && *p != '.'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// The header of this file says 1252 although its text is GBK: the caller's
// code page, or MDB_JET3_CHARSET, must win over the header.
TEST(SampleCodePage, CallerOrEnvironmentCodePageDecodesJet3Text)
{
    const fs::path path = samplesDir() / "ucanaccess-charsetGBK.mdb";
    if (!fs::exists(path))
        GTEST_SKIP() << "sample databases not found at " << samplesDir();
    struct Case {
        const char* name;
        std::optional<std::string> option;
        const char* environment;
        std::string expected;
    } cases[] = {
        {"header code page", std::nullopt, nullptr, "GBK±àÂë"},
        {"caller's GBK", "GBK", nullptr, "GBK编码"},
        {"environment GBK", std::nullopt, "GBK", "GBK编码"},
        {"caller beats environment", "CP1252", "GBK", "GBK±àÂë"},
        {"unusable environment falls back to the header", std::nullopt, "NO-SUCH-CHARSET", "GBK±àÂë"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.environment) {
            ::setenv("MDB_JET3_CHARSET", c.environment, 1);
        } else {
            ::unsetenv("MDB_JET3_CHARSET");
        }
        auto db = Database::open(path, OpenOptions{.jet3Charset = c.option});
        ::unsetenv("MDB_JET3_CHARSET");
        ASSERT_TRUE(db) << db.error().text;
        auto table = db->openTable("TABLE1");
        ASSERT_TRUE(table);
        auto cursor = table->cursor();
        ASSERT_TRUE(*cursor.moveFirst());
        auto v = cursor.value(*table->findColumn("FIELD1"));
        ASSERT_TRUE(v);
        EXPECT_EQ(std::get<std::string>(*v), c.expected);
    }
    if (ormis::test::haveMdbTools()) {
        auto db = Database::open(path, OpenOptions{.jet3Charset = "GBK"});
        ASSERT_TRUE(db);
        expectTableMatches(*db, "table1", ormis::test::mdbExport(path, "table1", "GBK"), Oracle::MdbExport);
    }
}

}  // namespace
