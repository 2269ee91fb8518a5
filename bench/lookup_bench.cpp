// baza over a 100 000-record table, for the last name and for a name the
// table lacks, beside the engine's own scan of the key column. Each reports
// ns_per_record; the search should cost at most 1.5 times the raw scan.
#include <benchmark/benchmark.h>

#include "table_columns.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "jet/database.h"
#include "jet/write/jet3_writer.h"
#include "lookup/dao.h"
#include "lookup/search.h"

namespace {

namespace fs = std::filesystem;
using ormis::jet::ColumnType;

constexpr int kRecords = 100000;

std::string nameOf(int i) { return "КТ" + std::to_string(100000 + i) + "А"; }

// One trans.mdb of kRecords, written once for all benchmarks and removed at exit.
struct BenchDatabase {
    fs::path dir;
    fs::path file;
    BenchDatabase()
    {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("ormis-lookup-bench-" + std::to_string(rd()));
        fs::create_directories(dir);
        file = dir / "trans.mdb";
        std::vector<std::vector<ormis::jet::Value>> rows;
        rows.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i)
            rows.push_back({nameOf(i), 25.0f, 150.0f, 100.0f, 5.0f, 350.0f, std::string("40(-)240")});
        auto written = ormis::jet::writeJet3(file,
                                             {"transistor", ormis::test::transistorTableColumns(40)},
                                             rows);
        if (!written)
            std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), written.error().text.c_str());
    }
    ~BenchDatabase()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const BenchDatabase& benchDatabase()
{
    static BenchDatabase db;
    return db;
}

struct DiscardedLines : ormis::lookup::RecordSink {
    void showRecord(const ormis::lookup::Record& record) override { benchmark::DoNotOptimize(record); }
};

void perRecord(benchmark::State& state)
{
    state.counters["ns_per_record"] =
        benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The engine alone: every record's key value read through a cursor.
void BM_RawColumnScan(benchmark::State& state)
{
    auto db = ormis::jet::Database::open(benchDatabase().file);
    auto table = db->openTable("transistor");
    const std::size_t key = *table->findColumn("transname");
    for (auto _ : state) {
        auto cursor = table->cursor();
        int seen = 0;
        for (auto on = cursor.moveFirst(); on.ok() && *on; on = cursor.moveNext()) {
            auto v = cursor.value(key);
            benchmark::DoNotOptimize(v);
            ++seen;
        }
        if (seen != kRecords)
            state.SkipWithError("the scan missed records");
    }
    perRecord(state);
}

void bazaFor(benchmark::State& state, const std::string& trname, bool expected)
{
    auto ws = ormis::lookup::DBEngine().Workspaces(0);
    auto db = ws->OpenDatabase(benchDatabase().file);
    auto rs = db->OpenRecordset("transistor", ormis::lookup::dbOpenTable);
    DiscardedLines out;
    for (auto _ : state) {
        auto found = ormis::lookup::baza(*rs, trname, out);
        if (!found.ok() || *found != expected)
            state.SkipWithError("unexpected search result");
    }
    perRecord(state);
}

void BM_BazaLastName(benchmark::State& state) { bazaFor(state, nameOf(kRecords - 1), true); }
void BM_BazaMissingName(benchmark::State& state) { bazaFor(state, "КТ999Я", false); }

}  // namespace

BENCHMARK(BM_RawColumnScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BazaLastName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BazaMissingName)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
