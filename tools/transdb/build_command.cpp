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
    // A row at a time from the source to its page: the build holds the file's pages, not its rows.
    TsvReader reader;
    std::string error;
    if (!reader.open(source, ormis::lookup::kTableName, error)) {
        report(err, error);
        return kExitFailed;
    }
    auto writer = ormis::jet::Jet3Writer::start(reader.definition(), kSourceCodePage);
    if (!writer) {
        report(err, "«" + source + "», строка 1: " + writer.error().text);
        return kExitFailed;
    }
    std::vector<ormis::jet::Value> row;
    std::size_t line = 0;
    while (reader.next(row, line, error)) {
        if (auto added = writer->add(row, "«" + source + "», строка " + std::to_string(line)); !added) {
            report(err, describe(added.error()));
            return kExitFailed;
        }
    }
    if (!error.empty()) {
        report(err, error);
        return kExitFailed;
    }
    if (auto written = writer->finish(target); !written) {
        report(err, describe(written.error()));
        return kExitFailed;
    }
    out << "ormis-transdb: таблица «" << ormis::lookup::kTableName << "» записана в «" << printable(target)
        << "», записей: " << writer->rowCount() << ".\n";
    return kExitOk;
}

}  // namespace transdb
