// The system catalog, MSysObjects, whose definition is always on page 2
// (docs/jet-format.md "Catalog"): one row per object; tables have type 1.
#pragma once

#include <memory>
#include <vector>

#include "jet/error.h"
#include "jet/read/database_state.h"

namespace ormis::jet {

inline constexpr std::uint32_t kCatalogDefinitionPage = 2;

// Reads the table entries of the catalog of db (whose `tables` may still be empty).
Result<std::vector<CatalogEntry>> readCatalog(const std::shared_ptr<const DatabaseState>& db);

// Opens a table by its definition page, as the catalog names it.
Result<std::shared_ptr<const TableState>> loadTable(const DatabaseState& db, std::string name,
                                                    std::uint32_t definitionPage);

}  // namespace ormis::jet
