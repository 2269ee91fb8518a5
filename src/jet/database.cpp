#include "jet/database.h"

#include "jet/error_messages.h"
#include "jet/read/catalog.h"
#include "jet/read/database_state.h"
#include "jet/read/read_only_file.h"
#include "text/name_folding.h"

namespace ormis::jet {

Result<Database> Database::open(const std::filesystem::path& path, const OpenOptions& options)
{
    auto file = ReadOnlyFile::open(path);
    if (!file)
        return file.error();
    auto header = readHeader(*file, path);
    if (!header)
        return header.error();
    auto text =
        chooseTextDecoder(*header->format, options.jet3Charset, options.jet3CharsetForWesternHeader, header->codePage);
    if (!text)
        return invalidArgumentError(options.jet3Charset.value_or(options.jet3CharsetForWesternHeader.value_or("")));

    auto state = std::make_shared<DatabaseState>(
        DatabaseState{PageSource(std::move(*file), *header, path), std::move(*text), {}});
    auto tables = readCatalog(state);
    if (!tables)
        return tables.error();
    state->tables = std::move(*tables);
    return Database(std::move(state));
}

JetVersion Database::version() const { return state_->pages.header().version; }

int Database::headerCodePage() const { return state_->pages.header().codePage; }

const std::filesystem::path& Database::path() const { return state_->pages.path(); }

Result<std::vector<std::string>> Database::tableNames(bool includeSystem) const
{
    std::vector<std::string> names;
    for (const auto& entry : state_->tables)
        if (includeSystem || !entry.system)
            names.push_back(entry.name);
    return names;
}

Result<Table> Database::openTable(std::string_view name) const
{
    for (const auto& entry : state_->tables) {
        if (!text::sameName(entry.name, name))
            continue;
        auto table = loadTable(*state_, entry.name, entry.definitionPage);
        if (!table)
            return table.error();
        return Table(state_, std::move(*table));
    }
    return tableNotFoundError(name);
}

}  // namespace ormis::jet
