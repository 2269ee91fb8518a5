#include "jet/table.h"

#include "jet/read/database_state.h"
#include "text/name_folding.h"

namespace ormis::jet {

const std::string& Table::name() const { return table_->name; }

const std::vector<Column>& Table::columns() const { return table_->definition.columns; }

std::optional<std::size_t> Table::findColumn(std::string_view name) const
{
    const auto& columns = table_->definition.columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (text::sameName(columns[i].name, name))
            return i;
    return std::nullopt;
}

std::uint32_t Table::recordedRowCount() const { return table_->definition.rowCount; }

std::uint32_t Table::definitionPage() const { return table_->definition.page; }

Cursor Table::cursor() const { return Cursor(db_, table_); }

}  // namespace ormis::jet
