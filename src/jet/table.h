// An open table: its name, its columns and cursors over its records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/column.h"
#include "jet/cursor.h"

namespace ormis::jet {

struct DatabaseState;
struct TableState;

class Table {
public:
    const std::string& name() const;
    // In column-number order, as Access lists them.
    const std::vector<Column>& columns() const;
    // Index into columns() of the column of that name, compared as Access compares names.
    std::optional<std::size_t> findColumn(std::string_view name) const;
    // The row count the table definition records (kept by the writer of the file).
    std::uint32_t recordedRowCount() const;
    // The first page of the table definition, where that count is kept.
    std::uint32_t definitionPage() const;
    Cursor cursor() const;

    // Made by Database::openTable (and by the catalog reader, for MSysObjects).
    Table(std::shared_ptr<const DatabaseState> db, std::shared_ptr<const TableState> table)
        : db_(std::move(db)), table_(std::move(table))
    {}

private:
    std::shared_ptr<const DatabaseState> db_;
    std::shared_ptr<const TableState> table_;
};

}  // namespace ormis::jet
