// What the writer's tests share: a check that an
// oracle's dump of a written table shows exactly the values that went in.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "jet/database.h"
#include "jet/write/jet3_writer.h"
#include "oracles.h"
#include "scratch_dir.h"

namespace ormis::test {

enum class Oracle { MdbExport, MdbReader };

inline std::string hexOf(const jet::Bytes& b, bool upper)
{
    static const char* kLower = "0123456789abcdef";
    static const char* kUpper = "0123456789ABCDEF";
    const char* digits = upper ? kUpper : kLower;
    std::string s;
    for (auto x : b) {
        s += digits[x >> 4];
        s += digits[x & 0xF];
    }
    return s;
}

// Whether `cell` as printed by `oracle` (the oracles.h forms) is `v`.
// mdb-export cannot tell "" (or empty binary) from NULL, prints doubles with
// 15-16 digits, dates before 1900 as "1900-01-00" and binary only up to its
// first zero byte; mdb-reader gives doubles exactly but Jet 3 text as
// Windows-1252. The tests' values stay within what both can show.
inline ::testing::AssertionResult oracleShows(Oracle oracle, const jet::Value& v, const Cell& cell, int codePage = 1251)
{
    const bool exp = oracle == Oracle::MdbExport;
    auto shorten = [](const std::string& s) { return s.size() <= 80 ? s : s.substr(0, 80) + "..."; };
    auto fail = [&](const std::string& want) {
        return ::testing::AssertionFailure() << "expected " << shorten(want) << ", oracle printed "
                                             << (cell ? "\"" + shorten(*cell) + "\"" : std::string("NULL"));
    };
    const bool empty = (std::holds_alternative<std::string>(v) && std::get<std::string>(v).empty()) ||
        (std::holds_alternative<jet::Bytes>(v) && std::get<jet::Bytes>(v).empty());
    if (jet::isNull(v) || (exp && empty))
        return cell ? fail("NULL") : ::testing::AssertionSuccess();
    if (!cell)
        return fail("a value");
    const std::string& s = *cell;
    if (auto* b = std::get_if<bool>(&v))
        return s == (*b ? "1" : "0") ? ::testing::AssertionSuccess() : fail(*b ? "1" : "0");
    if (auto* f = std::get_if<float>(&v))
        return static_cast<float>(std::strtod(s.c_str(), nullptr)) == *f ? ::testing::AssertionSuccess()
                                                                         : fail(std::to_string(*f));
    if (auto* d = std::get_if<double>(&v)) {
        const double got = std::strtod(s.c_str(), nullptr);
        const bool same = exp ? std::fabs(got - *d) <= 1e-15 * std::fabs(*d) : got == *d;
        char want[40];
        std::snprintf(want, sizeof want, "%.17g", *d);
        return same ? ::testing::AssertionSuccess() : fail(want);
    }
    if (auto* t = std::get_if<std::string>(&v)) {
        const std::string got = exp ? s : recodeFrom1252(s, codePage);
        return got == *t ? ::testing::AssertionSuccess() : fail("\"" + *t + "\"");
    }
    if (auto* c = std::get_if<jet::Currency>(&v)) {
        const long long q = c->tenThousandths;
        char want[40];
        std::snprintf(want, sizeof want, "%s%lld.%04lld", q < 0 ? "-" : "", std::llabs(q) / 10000,
                      std::llabs(q) % 10000);
        return s == want ? ::testing::AssertionSuccess() : fail(want);
    }
    if (auto* dt = std::get_if<jet::DateTime>(&v)) {
        // Whole seconds only; 25569 is 1970-01-01 counted from 1899-12-30.
        const auto seconds = static_cast<long long>(std::llround((dt->days - 25569.0) * 86400.0));
        if (!exp)
            return s == std::to_string(seconds * 1000) ? ::testing::AssertionSuccess()
                                                       : fail(std::to_string(seconds * 1000));
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm tm{};
        gmtime_r(&t, &tm);
        char want[32];
        std::strftime(want, sizeof want, "%Y-%m-%d %H:%M:%S", &tm);
        return s == want ? ::testing::AssertionSuccess() : fail(want);
    }
    if (auto* b = std::get_if<jet::Bytes>(&v)) {
        const std::string want = exp ? hexOf(*b, true) : "0x" + hexOf(*b, false);
        return s == want ? ::testing::AssertionSuccess() : fail(want);
    }
    auto as = [&](long long x) {
        return s == std::to_string(x) ? ::testing::AssertionSuccess() : fail(std::to_string(x));
    };
    if (auto* x = std::get_if<std::uint8_t>(&v))
        return as(*x);
    if (auto* x = std::get_if<std::int16_t>(&v))
        return as(*x);
    if (auto* x = std::get_if<std::int32_t>(&v))
        return as(*x);
    return ::testing::AssertionFailure() << "value kind not compared";
}

// Our own reader must give back exactly the values written, types and all.
inline void expectReaderReads(const std::filesystem::path& file, const jet::TableSpec& table,
                              const std::vector<std::vector<jet::Value>>& rows, int codePage = 1251)
{
    SCOPED_TRACE("ormis reader");
    auto db = jet::Database::open(file);
    ASSERT_TRUE(db.ok()) << db.error().text;
    EXPECT_EQ(db->headerCodePage(), codePage);
    auto names = db->tableNames();
    ASSERT_TRUE(names.ok()) << names.error().text;
    EXPECT_EQ(*names, std::vector<std::string>{table.name});
    auto t = db->openTable(table.name);
    ASSERT_TRUE(t.ok()) << t.error().text;
    EXPECT_EQ(t->recordedRowCount(), rows.size());
    ASSERT_EQ(t->columns().size(), table.columns.size());
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        EXPECT_EQ(t->columns()[c].name, table.columns[c].name);
        EXPECT_EQ(t->columns()[c].type, table.columns[c].type);
        if (table.columns[c].type == jet::ColumnType::Text) {
            EXPECT_EQ(t->columns()[c].length, table.columns[c].textLength);
        }
    }
    auto cursor = t->cursor();
    auto on = cursor.moveFirst();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_TRUE(on.ok()) << on.error().text;
        ASSERT_TRUE(*on) << "only " << r << " records";
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            auto v = cursor.value(c);
            ASSERT_TRUE(v.ok()) << v.error().text;
            EXPECT_TRUE(*v == rows[r][c]) << "record " << r + 1 << ", column " << table.columns[c].name;
        }
        on = cursor.moveNext();
    }
    ASSERT_TRUE(on.ok()) << on.error().text;
    EXPECT_FALSE(*on) << "more records than written";
    EXPECT_TRUE(cursor.eof());
    EXPECT_EQ(cursor.recordsPassed(), t->recordedRowCount()) << "a whole walk must agree with the recorded count";
}

// Runs both oracles over `table` in `file` and checks every column name and
// cell against what was written; skips the test when an oracle is missing.
inline void expectOraclesRead(const std::filesystem::path& file, const jet::TableSpec& table,
                              const std::vector<std::vector<jet::Value>>& rows, int codePage = 1251)
{
    if (!haveMdbTools() || !haveMdbReader())
        GTEST_SKIP() << "mdbtools or mdb-reader missing (./test installs both)";
    for (Oracle oracle : {Oracle::MdbExport, Oracle::MdbReader}) {
        const bool exp = oracle == Oracle::MdbExport;
        SCOPED_TRACE(exp ? "mdb-export" : "mdb-reader");
        const OracleTable t = exp ? mdbExport(file, table.name) : mdbReaderDump(file, table.name);
        ASSERT_TRUE(t.ok) << t.error;
        ASSERT_EQ(t.columns.size(), table.columns.size());
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            EXPECT_EQ(exp ? t.columns[c] : recodeFrom1252(t.columns[c], codePage), table.columns[c].name);
        ASSERT_EQ(t.rows.size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(t.rows[r].size(), table.columns.size()) << "record " << r + 1;
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                EXPECT_TRUE(oracleShows(oracle, rows[r][c], t.rows[r][c], codePage))
                    << "record " << r + 1 << ", column " << table.columns[c].name;
        }
    }
}

}  // namespace ormis::test

namespace ormis::test {

// The reader first: it never skips; the oracles skip when not installed.
inline void expectAllReadersRead(const std::filesystem::path& file, const jet::TableSpec& table,
                                 const std::vector<std::vector<jet::Value>>& rows, int codePage = 1251)
{
    expectReaderReads(file, table, rows, codePage);
    expectOraclesRead(file, table, rows, codePage);
}

}  // namespace ormis::test
