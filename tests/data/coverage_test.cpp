// data/COVERAGE.md is what ormis_coverage makes of the committed data, and
// the tool counts what it claims to count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "data_source.h"
#include "scratch_dir.h"

namespace ormis::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Run {
    int status = -1;
    std::string err;
};

Run coverage(const std::filesystem::path& source, const std::filesystem::path& report, const ScratchDir& scratch)
{
    const auto errFile = scratch / "stderr";
    const std::string command = shellQuote(COVERAGE_PATH) + " " + shellQuote(source.string()) + " " +
        shellQuote(report.string()) + " >/dev/null 2>" + shellQuote(errFile.string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(errFile)};
}

TEST(Coverage, CommittedReportIsUpToDate)
{
    ScratchDir scratch;
    const auto fresh = scratch / "COVERAGE.md";
    const auto run = coverage(dataSourcePath(), fresh, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto committed = std::filesystem::path(ORMIS_SOURCE_DIR) / "data/COVERAGE.md";
    EXPECT_TRUE(readWholeFile(committed) == readWholeFile(fresh))
        << "data/COVERAGE.md does not match data/transistors.tsv: run `cmake --build " ORMIS_BINARY_DIR
           " --target coverage` and commit data/COVERAGE.md with the data";
}

// Four records: two for the same composable name, one four-dot name with
// empty values (a group still without values), one name written with Latin K
// and T that no marking composes.
TEST(Coverage, CountsRecordsNamesAndEmptyValues)
{
    ScratchDir scratch;
    const auto source = scratch / "transistors.tsv";
    std::ofstream(source, std::ios::binary)
        << "transname:text(20)\tUke:single\tIkmax:single\tIk:single\tFgr:single\tPrass:single\tbeta:text(40)\t"
           "structure:text(20)\tsource:memo\tnotes:memo\n"
           "КТ203А\t10\t\t\t5\t\t9(-)-\tp-n-p\thandbook\t\n"
           "КТ203А\t10\t20\t\t5\t\t9(-)-\tp-n-p\thandbook\t\n"
           "КТ3107Л\t\t\t\t\t\t\t\thandbook\tnothing known\n"
           "KT502Г\t40\t350\t150\t\t350\t80(-)240\tp-n-p\thandbook\t\n";
    const auto report = scratch / "COVERAGE.md";
    const auto run = coverage(source, report, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = readWholeFile(report);

    for (const char* line : {
             "| Records | 4 |\n",
             "| Composable names | 221 |\n",
             "| Composable names with a record | 2 |\n",
             "| Composable names without a record | 219 |\n",
             "| Records whose name the marking cannot compose | 1 |\n"
             "| Records still without any parameter value | 1 |\n",
             "Not composable: KT502Г.\n",
             "| Parameter values still empty (Uke, Ikmax, Ik, Fgr, Prass, beta) | 12 of 24 |\n",
             "| Uke | 1 |\n| Ikmax | 2 |\n| Ik | 3 |\n| Fgr | 2 |\n| Prass | 3 |\n| beta | 1 |\n"
             "| structure | 1 |\n| source | 0 |\n| notes | 3 |\n",
             "| КТ203 | 1 of 11 | КТ203А | — | КТ203Б, КТ203В, КТ203Г, КТ203Д, КТ203Е, КТ203Ж, КТ203И, КТ203К, "
             "КТ203Л(И), КТ203М(К) |\n",
             "| КТ3107 | 1 of 10 | КТ3107Л | КТ3107Л | КТ3107А, КТ3107Б, КТ3107В, КТ3107Г, КТ3107Д, КТ3107Е, КТ3107Ж, "
             "КТ3107И, КТ3107К |\n",
             "| КП364 | 0 of 11 | — | — | КП364А,",
         })
        EXPECT_THAT(text, HasSubstr(line));
    EXPECT_THAT(text, Not(HasSubstr(scratch.path().string()))) << "the report must not depend on where the source lies";
}

TEST(Coverage, FailureLeavesTheOldReportInPlace)
{
    ScratchDir scratch;
    const auto report = scratch / "COVERAGE.md";
    std::ofstream(report, std::ios::binary) << "old report\n";
    const struct {
        const char* name;
        std::string source;  // file text; empty: no file at all
        const char* message;
    } cases[] = {
        {"missing source", "", "Не удалось открыть файл"},
        {"row with a cell too few", "transname:text(20)\tUke:single\nКТ203А\n", "строка 2"},
        {"number column holding text", "transname:text(20)\tUke:single\nКТ203А\tмного\n", "столбец «Uke»"},
        {"no name column", "name:text(20)\tUke:single\nКТ203А\t10\n", "transname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = scratch / "source.tsv";
        std::filesystem::remove(source);
        if (!c.source.empty())
            std::ofstream(source, std::ios::binary) << c.source;
        const auto run = coverage(source, report, scratch);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_EQ(readWholeFile(report), "old report\n");
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
            EXPECT_EQ(entry.path().filename().string().find(".COVERAGE.md"), std::string::npos)
                << "a temporary file stayed: " << entry.path();
    }
}

}  // namespace
}  // namespace ormis::test
