// What an open database shares with its tables and cursors. Built once by
// Database::open and never changed afterwards, so tables and cursors may
// outlive the Database object that made them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jet/read/page_source.h"
#include "jet/read/table_definition.h"
#include "jet/read/text_decoder.h"

namespace ormis::jet {

struct CatalogEntry {
    std::string name;
    std::uint32_t definitionPage;  // Id with its flag byte masked off
    bool system;                   // flagged as a system object
};

struct DatabaseState {
    PageSource pages;
    TextDecoder text;
    std::vector<CatalogEntry> tables;  // catalog objects of the table type, in catalog order
};

struct TableState {
    std::string name;
    TableDefinition definition;
    std::vector<std::uint32_t> pages;  // as the usage map lists them
};

}  // namespace ormis::jet
