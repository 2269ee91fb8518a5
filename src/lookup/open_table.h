// Start-up's step 11 in one call: the default workspace, the database and its table
// "transistor", for the window and for the command line alike.
#pragma once

#include <filesystem>

#include "lookup/dao.h"

namespace ormis::lookup {

struct OpenTable {
    Workspace ws;
    Database db;
    Recordset rs;
};

// The engine's error for a file it cannot open or a table the file lacks.
Result<OpenTable> openTransistorTable(const std::filesystem::path& file);

}  // namespace ormis::lookup
