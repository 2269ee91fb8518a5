#include "lookup/dao.h"

#include "jet/error_messages.h"
#include "lookup/open_options.h"

namespace ormis::lookup {

Recordset::Recordset(jet::Table table, std::filesystem::path file)
    : table_(std::move(table)), file_(std::move(file)), cursor_(std::make_unique<jet::Cursor>(table_.cursor()))
{}

std::optional<CountMismatch> Recordset::RowCountMismatch() const
{
    if (!cursor_->eof() || cursor_->recordsPassed() == table_.recordedRowCount())
        return std::nullopt;
    return CountMismatch{table_.name(), table_.definitionPage(), cursor_->recordsPassed(), table_.recordedRowCount()};
}

std::optional<JetError> Recordset::RowCountError() const
{
    const auto mismatch = RowCountMismatch();
    if (!mismatch)
        return std::nullopt;
    return jet::rowCountError(file_, mismatch->table, mismatch->definitionPage, mismatch->found, mismatch->recorded);
}

Result<void> Recordset::MoveFirst()
{
    auto moved = cursor_->moveFirst();
    if (!moved)
        return moved.error();
    return {};
}

Result<void> Recordset::MoveNext()
{
    if (cursor_->eof())
        return jet::noCurrentRecordError();
    auto moved = cursor_->moveNext();
    if (!moved)
        return moved.error();
    return {};
}

Result<Field> Recordset::Fields(std::string_view name) const
{
    auto index = table_.findColumn(name);
    if (!index)
        return jet::itemNotFoundError(name);
    return Field(*cursor_, table_.columns()[*index], *index);
}

Result<Recordset> Database::OpenRecordset(std::string_view name, std::int32_t type) const
{
    if (type != dbOpenTable)
        return jet::invalidArgumentError("OpenRecordset type " + std::to_string(type));
    auto table = db_.openTable(name);
    if (!table)
        return table.error();
    Recordset rs(std::move(*table), db_.path());
    if (auto first = rs.MoveFirst(); !first)
        return first.error();
    return rs;
}

std::filesystem::path resolvedPath(const std::filesystem::path& name)
{
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(name, ec);
    return ec ? name : full;
}

Result<Database> Workspace::OpenDatabase(const std::filesystem::path& name) const
{
    // The full path goes into every error text, so the user sees where the file was looked for.
    const std::filesystem::path full = resolvedPath(name);
    auto db = jet::Database::open(full, transMdbOpenOptions());
    if (!db)
        return db.error();
    return Database(std::move(*db));
}

Result<Workspace> DBEngine::Workspaces(std::int16_t index) const
{
    if (index != 0)
        return jet::itemNotFoundError("Workspaces(" + std::to_string(index) + ")");
    return Workspace();
}

}  // namespace ormis::lookup
