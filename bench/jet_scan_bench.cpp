// A full scan of the key column of a 100 000-record table, as a search that
// finds nothing does it, beside the two things to compare it with: reading
// the file's bytes (the limit) and mdb-export of the same table (what a user
// would otherwise run). Targets: within 1.5x of the read, 5x faster than mdb-export.
//
//   build/bench/jet_scan_bench --benchmark_min_time=1   (bench/run-all.sh runs it with the rest)
#include <benchmark/benchmark.h>

#include "table_columns.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "jet/database.h"
#include "jet/write/jet3_writer.h"

namespace {

using ormis::jet::ColumnType;
using ormis::jet::Value;

constexpr int kRecords = 100000;

// The table of the tool's database, filled with rows of its usual shape.
class ScanFixture {
public:
    ScanFixture()
    {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("ormis-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        file_ = dir_ / "trans.mdb";
        ormis::jet::TableSpec table{"transistor", ormis::test::transistorTableColumns(40)};
        table.columns.push_back({"structure", ColumnType::Text, 20});
        table.columns.push_back({"source", ColumnType::Memo});
        table.columns.push_back({"notes", ColumnType::Memo});
        std::vector<std::vector<Value>> rows;
        rows.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            rows.push_back(
                {std::string("КТ") + std::to_string(300 + i % 9000) + "А", 40.0f, 350.0f, 150.0f,
                 static_cast<float>(i % 500), 350.0f, std::string("80(-)240"), std::string("p-n-p"),
                 std::string("https://radiolibrary.ru/reference/transistor/kt") + std::to_string(i) + ".html",
                 std::string("Uке0 40 В; Iк 150 мА постоянный, 350 мА импульсный")});
        }
        const auto r = ormis::jet::writeJet3(file_, table, rows);
        if (!r) {
            std::cerr << r.error().text << '\n';
            std::exit(1);
        }
    }
    ~ScanFixture()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path file_;
};

const ScanFixture& fixture()
{
    static const ScanFixture f;
    return f;
}

void BM_ReadFileBytes(benchmark::State& state)
{
    const auto& file = fixture().file();
    const auto size = std::filesystem::file_size(file);
    std::vector<char> buffer(size);
    for (auto _ : state) {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// The scan's own share of that: the file read as the cursor reads a table's data pages,
// 32 pages of 2 KiB a call into one buffer kept from call to call. Not the reference (that
// is BM_ReadFileBytes); shown to say how much of the scan's time is getting its bytes.
void BM_ReadFileInRuns(benchmark::State& state)
{
    const auto& file = fixture().file();
    const auto size = std::filesystem::file_size(file);
    std::vector<char> buffer(32 * 2048);
    for (auto _ : state) {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        std::setvbuf(f, nullptr, _IONBF, 0);
        std::size_t n = 0;
        while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f))
            n += got;
        std::fclose(f);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// Opens the file and walks the table's records, asking matches(cursor, key column) of each.
template <class Matches> void scanKeys(benchmark::State& state, Matches matches)
{
    const auto& file = fixture().file();
    for (auto _ : state) {
        auto db = ormis::jet::Database::open(file);
        auto table = db->openTable("transistor");
        const std::size_t key = *table->findColumn("transname");
        auto cursor = table->cursor();
        std::size_t found = 0;
        for (auto on = cursor.moveFirst(); on.ok() && *on; on = cursor.moveNext())
            found += matches(cursor, key);
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

constexpr std::string_view kMissingName = "КТ9999Я";  // a name the table lacks

// A search: every record's key compared where it lies, nothing made for a record that differs.
void BM_ScanKeyColumn(benchmark::State& state)
{
    scanKeys(state, [](const ormis::jet::Cursor& cursor, std::size_t key) {
        auto same = cursor.textEquals(key, kMissingName);
        return same.ok() && *same;
    });
}

// The same walk reading each key as a value, as a caller that wants the text does.
void BM_ScanKeyColumnValues(benchmark::State& state)
{
    scanKeys(state, [](const ormis::jet::Cursor& cursor, std::size_t key) {
        auto v = cursor.value(key);
        return v.ok() && std::get<std::string>(*v) == kMissingName;
    });
}

void BM_MdbExport(benchmark::State& state)
{
    if (std::system("command -v mdb-export >/dev/null 2>&1") != 0) {
        state.SkipWithError("mdb-export is not installed");
        return;
    }
    const std::string command = "mdb-export '" + fixture().file().string() + "' transistor >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("mdb-export failed");
            return;
        }
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(fixture().file())));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileInRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanKeyColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanKeyColumnValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MdbExport)->Unit(benchmark::kMillisecond)->UseRealTime();  // the work is in a child process

}  // namespace

BENCHMARK_MAIN();
