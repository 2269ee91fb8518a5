// The window's whole use of trans.mdb, in its order and through its lookup
// code: open, the table, the names with a record (for the finder), then for
// every name the marking composes the search with its record (the six quantities and the tips).
// The first engine error ends it, as it ends the program; none means the
// window could show every name. The check-against-lookup test and the
// lookup fuzzer both drive it.
#pragma once

#include <filesystem>
#include <optional>

#include "lookup/dao.h"
#include "lookup/recorded_names.h"
#include "lookup/search.h"
#include "lookup/transistor_table.h"
#include "marking/composed_names.h"

namespace ormis::test {

class DiscardedLines : public lookup::RecordSink {
public:
    void showRecord(const lookup::Record&) override {}
};

inline std::optional<jet::JetError> lookUpAsTheWindow(const std::filesystem::path& file)
{
    auto workspace = lookup::DBEngine().Workspaces(0);
    if (!workspace)
        return workspace.error();
    auto db = workspace->OpenDatabase(file);
    if (!db)
        return db.error();
    auto rs = db->OpenRecordset(lookup::kTableName, lookup::dbOpenTable);
    if (!rs)
        return rs.error();
    // The finder goes on without the names when they cannot be read; the searches meet the same fault.
    (void)lookup::recordedNames(*db);
    DiscardedLines lines;
    for (const marking::NameMarking& m : marking::composableNames()) {
        auto found = lookup::baza(*rs, m.name, lines);
        if (!found)
            return found.error();
    }
    return std::nullopt;
}

}  // namespace ormis::test
