#include "lookup/open_table.h"

#include "lookup/transistor_table.h"

namespace ormis::lookup {

Result<OpenTable> openTransistorTable(const std::filesystem::path& file)
{
    auto workspace = DBEngine().Workspaces(0);
    if (!workspace)
        return workspace.error();
    auto db = workspace->OpenDatabase(file);
    if (!db)
        return db.error();
    auto rs = db->OpenRecordset(kTableName, dbOpenTable);
    if (!rs)
        return rs.error();
    return OpenTable{std::move(*workspace), std::move(*db), std::move(*rs)};
}

}  // namespace ormis::lookup
