// A table definition (TDEF) page chain read into columns and the pointer to
// the table's usage map (docs/jet-format.md "Table definition").
#pragma once

#include <cstdint>
#include <vector>

#include "jet/column.h"
#include "jet/error.h"
#include "jet/read/page_source.h"
#include "jet/read/text_decoder.h"

namespace ormis::jet {

struct TableDefinition {
    std::uint32_t page = 0;            // first TDEF page; data pages name it as their owner
    std::uint32_t rowCount = 0;        // as recorded; a whole walk is set beside it
    std::uint16_t varColumnCount = 0;  // rows carry a variable-offset table only when > 0
    std::uint32_t usageMap = 0;        // page << 8 | row of the usage map row
    std::vector<Column> columns;       // in column-number order
};

// A definition spread over more pages than this is taken as damaged.
inline constexpr std::uint32_t kMaxDefinitionPages = 64;

Result<TableDefinition> readTableDefinition(const PageSource& pages, const TextDecoder& text, std::uint32_t page);

}  // namespace ormis::jet
