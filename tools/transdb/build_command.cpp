#include "transdb/commands.h"

#include <filesystem>

#include "lookup/transistor_table.h"
#include "transdb/printable.h"
#include "transdb/tsv_source.h"

namespace transdb {

int runBuild(const std::string& source, const std::string& target, std::ostream& out, std::ostream& err)
{
    // Also through a link: equivalent() compares the files themselves.
    std::error_code ec;
    if (std::filesystem::equivalent(source, target, ec)) {
        report(err, "«" + target + "» — это сам источник «" + source + "»; база его бы затёрла.");
        return kExitFailed;
    }
    TsvTable table;
    std::string error;
    if (!readTsvSource(source, ormis::lookup::kTableName, table, error)) {
        report(err, error);
        return kExitFailed;
    }
    const auto label = [&](std::size_t row) { return "«" + source + "», строка " + std::to_string(table.lines[row]); };
    const auto written = ormis::jet::writeJet3(target, table.definition, table.rows, kSourceCodePage, label);
    if (!written) {
        report(err, describe(written.error()));
        return kExitFailed;
    }
    out << "transdb: таблица «" << ormis::lookup::kTableName << "» записана в «" << printable(target)
        << "», записей: " << table.rows.size() << ".\n";
    return kExitOk;
}

}  // namespace transdb
