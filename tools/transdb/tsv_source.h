// The maintainers' source of the database: a UTF-8 TSV file whose first line
// names the columns with their types ("transname:text(20)", "Uke:single").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "jet/write/jet3_writer.h"

namespace transdb {

struct TsvTable {
    ormis::jet::TableSpec definition;
    std::vector<std::vector<ormis::jet::Value>> rows;
};

// The table, or false with `error` set to a Russian message naming the line
// and column at fault.
bool readTsvSource(const std::filesystem::path& path, const std::string& tableName, TsvTable& table,
                   std::string& error);

// Parses "name:type" of a header cell; false with `why` set when it is malformed.
bool parseColumnHeader(const std::string& cell, ormis::jet::ColumnSpec& column, std::string& why);

// The header form of a column, as parseColumnHeader reads it ("text(20)", "single", ...).
std::string columnTypeText(ormis::jet::ColumnType type, unsigned length);

}  // namespace transdb
