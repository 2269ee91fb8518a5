#include "jet/read/catalog.h"

#include "jet/error_messages.h"
#include "jet/read/usage_map.h"
#include "jet/table.h"

namespace ormis::jet {
namespace {

constexpr std::int32_t kTableObjectType = 1;
constexpr std::int32_t kObjectTypeMask = 0x7F;
constexpr std::uint32_t kSystemObjectFlags = 0x80000002u;
constexpr std::uint32_t kIdPageMask = 0x00FFFFFFu;

// A catalog column as a number, or nullopt for NULL or a non-integer.
std::optional<std::int64_t> integerOf(const Value& v)
{
    if (auto p = std::get_if<std::int32_t>(&v))
        return *p;
    if (auto p = std::get_if<std::int16_t>(&v))
        return *p;
    if (auto p = std::get_if<std::uint8_t>(&v))
        return *p;
    return std::nullopt;
}

}  // namespace

Result<std::shared_ptr<const TableState>> loadTable(const DatabaseState& db, std::string name,
                                                    std::uint32_t definitionPage)
{
    auto definition = readTableDefinition(db.pages, db.text, definitionPage);
    if (!definition)
        return definition.error();
    auto pages =
        readUsageMap(db.pages, definition->usageMap, definitionPage, db.pages.format().tableDefinition.usageMapOffset);
    if (!pages)
        return pages.error();
    auto state = std::make_shared<TableState>();
    state->name = std::move(name);
    state->definition = std::move(*definition);
    state->pages = std::move(*pages);
    return std::shared_ptr<const TableState>(std::move(state));
}

Result<std::vector<CatalogEntry>> readCatalog(const std::shared_ptr<const DatabaseState>& db)
{
    auto catalog = loadTable(*db, "MSysObjects", kCatalogDefinitionPage);
    if (!catalog)
        return catalog.error();
    Table table(db, *catalog);
    auto id = table.findColumn("Id"), name = table.findColumn("Name"), type = table.findColumn("Type"),
         flags = table.findColumn("Flags");
    if (!id || !name || !type || !flags)
        return damagedError(db->pages.path(), kCatalogDefinitionPage, 0);

    std::vector<CatalogEntry> entries;
    Cursor cursor = table.cursor();
    for (auto more = cursor.moveFirst();; more = cursor.moveNext()) {
        if (!more)
            return more.error();
        if (!*more)
            break;
        auto typeValue = cursor.value(*type);
        if (!typeValue)
            return typeValue.error();
        auto objectType = integerOf(*typeValue);
        if (!objectType || (*objectType & kObjectTypeMask) != kTableObjectType)
            continue;
        auto idValue = cursor.value(*id), nameValue = cursor.value(*name), flagsValue = cursor.value(*flags);
        if (!idValue)
            return idValue.error();
        if (!nameValue)
            return nameValue.error();
        if (!flagsValue)
            return flagsValue.error();
        auto objectId = integerOf(*idValue);
        auto objectName = std::get_if<std::string>(&*nameValue);
        if (!objectId || !objectName)
            continue;  // not a usable table entry
        auto objectFlags = integerOf(*flagsValue).value_or(0);
        entries.push_back(CatalogEntry{*objectName, static_cast<std::uint32_t>(*objectId) & kIdPageMask,
                                       (static_cast<std::uint32_t>(objectFlags) & kSystemObjectFlags) != 0});
    }
    return entries;
}

}  // namespace ormis::jet
