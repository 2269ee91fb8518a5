#include "jet/write/jet3_writer.h"

#include <algorithm>
#include <climits>
#include <set>

#include "jet/codepage.h"
#include "jet/column_types.h"
#include "jet/write/jet3_writer_cells.h"
#include "jet/write/jet3_writer_file.h"
#include "jet/write/jet3_writer_layout.h"
#include "jet/write/jet3_writer_memo.h"
#include "jet/write/jet3_writer_pages.h"
#include "text/name_folding.h"

namespace ormis::jet {
namespace {

using namespace jet3;

JetError invalid(std::string text, std::string subject)
{
    return JetError{ErrorNumber::InvalidArgument, std::move(text), std::move(subject)};
}

Result<std::string> encodeName(const std::string& utf8, int codePage, const std::string& what)
{
    if (utf8.empty())
        return invalid(what + ": имя не может быть пустым.", utf8);
    auto bytes = encodeText(utf8, codePage, what + " «" + utf8 + "»", utf8);
    if (!bytes)
        return bytes.error();
    if (bytes->size() > kMaxNameLength)
        return invalid(what + " «" + utf8 + "»: имя длиннее " + std::to_string(kMaxNameLength) + " символов.", utf8);
    return bytes;
}

Result<RowShape> userShape(const TableSpec& table, int codePage)
{
    if (table.columns.empty())
        return invalid("Таблица «" + table.name + "»: нет ни одного столбца.", table.name);
    if (table.columns.size() > 255)
        return invalid("Таблица «" + table.name + "»: больше 255 столбцов.", table.name);
    std::vector<ColumnLayout> columns;
    // Access finds names without regard to case; two that fold alike would be one name to it.
    std::set<std::u32string> seen;
    for (const ColumnSpec& wanted : table.columns) {
        auto name = encodeName(wanted.name, codePage, "Столбец");
        if (!name)
            return name.error();
        if (!seen.insert(text::foldedName(wanted.name)).second)
            return invalid("Столбец «" + wanted.name + "» указан дважды.", wanted.name);
        const ColumnTypeRow* type = columnTypeRow(wanted.type);
        if (!type || !type->writtenByJet3)
            return invalid("Столбец «" + wanted.name + "»: тип «" + typeTitle(wanted.type) + "» не поддерживается.",
                           wanted.name);
        ColumnLayout c{wanted.type, std::move(*name)};
        if (type->place == CellPlace::Variable) {
            if (wanted.textLength < 1 || wanted.textLength > kMaxTextLength)
                return invalid("Столбец «" + wanted.name + "»: размер поля " + std::to_string(wanted.textLength) +
                                   " вне пределов 1..255.",
                               wanted.name);
            c.length = wanted.textLength;
        }
        columns.push_back(std::move(c));
    }
    return layOutColumns(std::move(columns));
}

// MSysObjects with the columns and order of Access 97 files; mdbtools binds
// LvProp by name, so the long-value columns must be present although empty.
RowShape catalogShape()
{
    struct C {
        const char* name;
        ColumnType type;
        std::uint16_t length;
    };
    static constexpr C kColumns[] = {
        {"Id", ColumnType::Long, 0},
        {"ParentId", ColumnType::Long, 0},
        {"Name", ColumnType::Text, 255},
        {"Type", ColumnType::Integer, 0},
        {"DateCreate", ColumnType::DateTime, 0},
        {"DateUpdate", ColumnType::DateTime, 0},
        {"Owner", ColumnType::Binary, 255},
        {"Flags", ColumnType::Long, 0},
        {"Database", ColumnType::Memo, 0},
        {"Connect", ColumnType::Memo, 0},
        {"ForeignName", ColumnType::Text, 255},
        {"RmtInfoShort", ColumnType::Binary, 255},
        {"RmtInfoLong", ColumnType::Ole, 0},
        {"Lv", ColumnType::Ole, 0},
        {"LvProp", ColumnType::Ole, 0},
        {"LvModule", ColumnType::Ole, 0},
        {"LvExtra", ColumnType::Ole, 0},
    };
    std::vector<ColumnLayout> columns;
    for (const C& c : kColumns) {
        ColumnLayout l{c.type, c.name};
        l.length = c.length;
        columns.push_back(std::move(l));
    }
    return layOutColumns(std::move(columns));
}

constexpr std::int32_t kTablesContainer = 0x0F000001;
constexpr std::int32_t kSystemFlag = INT32_MIN;  // 0x80000000

std::vector<Value> catalogRow(std::int32_t id, std::int32_t parent, std::string name, std::int16_t type,
                              std::int32_t flags)
{
    std::vector<Value> row(17, Null{});
    row[0] = id;
    row[1] = parent;
    row[2] = std::move(name);
    row[3] = type;
    row[7] = flags;
    return row;
}

Result<void> addRows(const RowShape& shape, const std::vector<std::string>& names,
                     const std::vector<std::vector<Value>>& rows, int codePage, const RecordLabel& label,
                     DataPageWriter& data, DataPageWriter& longValues)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string record = label ? label(i) : "Запись " + std::to_string(i + 1);
        auto encoded = encodeRow(shape, names, rows[i], codePage, record);
        if (!encoded)
            return encoded.error();
        auto packed = packRowWithMemos(shape, std::move(*encoded), longValues, record);
        if (!packed)
            return packed.error();
        data.add(*packed);
        if (data.pagesUsed().back() >= kMaxPages)
            return invalid(record + ": данные не помещаются в файл Jet 3.", "");
    }
    return {};
}

// The table's own checks, then the layout of its rows.
Result<RowShape> tableShape(const TableSpec& table, int codePage)
{
    if (codePage != 1251 && codePage != 1252)
        return invalid("Кодовая страница " + std::to_string(codePage) + " не поддерживается.", "");
    auto tableName = encodeName(table.name, codePage, "Таблица");
    if (!tableName)
        return tableName.error();
    if (text::sameName(table.name, "MSysObjects"))
        return invalid("Таблица «" + table.name + "»: имя занято системной таблицей.", table.name);
    return userShape(table, codePage);
}

}  // namespace

Result<void> checkTable(const TableSpec& table, int codePage)
{
    auto shape = tableShape(table, codePage);
    if (!shape)
        return shape.error();
    return {};
}

Result<void> writeJet3(const std::filesystem::path& out, const TableSpec& table,
                       const std::vector<std::vector<Value>>& rows, int codePage, const RecordLabel& label)
{
    auto shape = tableShape(table, codePage);
    if (!shape)
        return shape.error();
    if (rows.size() > UINT32_MAX)
        return invalid("Таблица «" + table.name + "»: слишком много записей.", table.name);
    std::vector<std::string> names;
    for (const auto& c : table.columns)
        names.push_back(c.name);

    const auto cp = static_cast<std::uint16_t>(codePage);
    const std::uint16_t sortOrder = codePage == 1251 ? kSortCyrillic : kSortGeneral;
    PageStore store(kFirstFreePage);

    DataPageWriter userData(store, kUserTdefPage);
    DataPageWriter longValues(store, kLongValueOwner);
    if (auto r = addRows(*shape, names, rows, codePage, label, userData, longValues); !r)
        return r;

    const RowShape catalog = catalogShape();
    std::vector<std::string> catalogNames;
    for (const auto& c : catalog.columns)
        catalogNames.push_back(c.name);
    const std::vector<std::vector<Value>> catalogRows = {
        catalogRow(kTablesContainer, 0x0F000000, "Tables", 3, kSystemFlag),
        catalogRow(kCatalogTdefPage, kTablesContainer, "MSysObjects", 1, kSystemFlag),
        catalogRow(kUserTdefPage, kTablesContainer, table.name, 1, 0),
    };
    DataPageWriter catalogData(store, kCatalogTdefPage);
    catalogData.startOn(kCatalogDataPage);
    DataPageWriter unusedLongValues(store, kLongValueOwner);
    if (auto r = addRows(catalog, catalogNames, catalogRows, codePage, {}, catalogData, unusedLongValues); !r)
        return r;

    const std::string userMap = buildUsageMap(store, userData.pagesUsed());
    if (userMap.empty() || store.count() >= kMaxPages)
        return invalid("Таблица «" + table.name + "»: данные не помещаются в файл Jet 3.", table.name);
    const std::string catalogMap = buildUsageMap(store, catalogData.pagesUsed());
    DataPageWriter maps(store, 0);
    maps.startOn(kMapsPage);
    // Readers only follow the usage map; the free-space map repeats it so that its pointer resolves.
    const std::uint32_t catalogUsage = maps.add(catalogMap);
    const std::uint32_t catalogFree = maps.add(catalogMap);
    const std::uint32_t userUsage = maps.add(userMap);
    const std::uint32_t userFree = maps.add(userMap);
    if (maps.pagesUsed().size() != 1)
        return invalid("Таблица «" + table.name + "»: карта страниц не помещается в файл Jet 3.", table.name);

    DataPageWriter globalMap(store, kGlobalMapPage);
    globalMap.startOn(kGlobalMapPage);
    globalMap.add(buildGlobalMap(store.count()));

    fillHeaderPage(store[0], cp, sortOrder);
    fillTdefPage(store[kCatalogTdefPage],
                 {&catalog, tdef::kSystemTable, static_cast<std::uint32_t>(catalogRows.size()), catalogUsage,
                  catalogFree, cp, sortOrder});
    if (!fillTdefPage(
            store[kUserTdefPage],
            {&*shape, tdef::kUserTable, static_cast<std::uint32_t>(rows.size()), userUsage, userFree, cp, sortOrder}))
        return invalid("Таблица «" + table.name + "»: описание столбцов не помещается на одну страницу.", table.name);

    return replaceFileWith(out, store.pages());
}

}  // namespace ormis::jet
