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

Result<void> addRow(const RowShape& shape, const std::vector<std::string>& names, const std::vector<Value>& row,
                    int codePage, const std::string& record, DataPageWriter& data, DataPageWriter& longValues)
{
    auto encoded = encodeRow(shape, names, row, codePage, record);
    if (!encoded)
        return encoded.error();
    auto packed = packRowWithMemos(shape, std::move(*encoded), longValues, record);
    if (!packed)
        return packed.error();
    data.add(*packed);
    if (data.pagesUsed().back() >= kMaxPages)
        return invalid(record + ": данные не помещаются в файл Jet 3.", "");
    return {};
}

Result<void> addRows(const RowShape& shape, const std::vector<std::string>& names,
                     const std::vector<std::vector<Value>>& rows, int codePage, const RecordLabel& label,
                     DataPageWriter& data, DataPageWriter& longValues)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string record = label ? label(i) : "Запись " + std::to_string(i + 1);
        if (auto r = addRow(shape, names, rows[i], codePage, record, data, longValues); !r)
            return r;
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

struct Jet3Writer::State {
    State(RowShape userShape, const TableSpec& table, int codePage_)
        : shape(std::move(userShape)), tableName(table.name), codePage(codePage_), store(kFirstFreePage),
          userData(store, kUserTdefPage), longValues(store, kLongValueOwner)
    {
        for (const auto& c : table.columns)
            names.push_back(c.name);
    }

    RowShape shape;
    std::string tableName;
    std::vector<std::string> names;
    int codePage;
    PageStore store;
    DataPageWriter userData;
    DataPageWriter longValues;
    std::uint64_t rows = 0;
};

Jet3Writer::Jet3Writer(std::unique_ptr<State> state) : state_(std::move(state)) {}
Jet3Writer::Jet3Writer(Jet3Writer&&) noexcept = default;
Jet3Writer& Jet3Writer::operator=(Jet3Writer&&) noexcept = default;
Jet3Writer::~Jet3Writer() = default;

Result<Jet3Writer> Jet3Writer::start(const TableSpec& table, int codePage)
{
    auto shape = tableShape(table, codePage);
    if (!shape)
        return shape.error();
    return Jet3Writer(std::make_unique<State>(std::move(*shape), table, codePage));
}

std::size_t Jet3Writer::rowCount() const { return static_cast<std::size_t>(state_->rows); }

Result<void> Jet3Writer::add(const std::vector<Value>& row, const std::string& record)
{
    State& s = *state_;
    if (s.rows >= UINT32_MAX)
        return invalid("Таблица «" + s.tableName + "»: слишком много записей.", s.tableName);
    if (auto r = addRow(s.shape, s.names, row, s.codePage, record, s.userData, s.longValues); !r)
        return r;
    ++s.rows;
    return {};
}

Result<void> Jet3Writer::finish(const std::filesystem::path& out)
{
    State& s = *state_;
    const auto cp = static_cast<std::uint16_t>(s.codePage);
    const std::uint16_t sortOrder = s.codePage == 1251 ? kSortCyrillic : kSortGeneral;
    PageStore& store = s.store;

    const RowShape catalog = catalogShape();
    std::vector<std::string> catalogNames;
    for (const auto& c : catalog.columns)
        catalogNames.push_back(c.name);
    const std::vector<std::vector<Value>> catalogRows = {
        catalogRow(kTablesContainer, 0x0F000000, "Tables", 3, kSystemFlag),
        catalogRow(kCatalogTdefPage, kTablesContainer, "MSysObjects", 1, kSystemFlag),
        catalogRow(kUserTdefPage, kTablesContainer, s.tableName, 1, 0),
    };
    DataPageWriter catalogData(store, kCatalogTdefPage);
    catalogData.startOn(kCatalogDataPage);
    DataPageWriter unusedLongValues(store, kLongValueOwner);
    if (auto r = addRows(catalog, catalogNames, catalogRows, s.codePage, {}, catalogData, unusedLongValues); !r)
        return r;

    const std::string& name = s.tableName;
    const std::string userMap = buildUsageMap(store, s.userData.pagesUsed());
    if (userMap.empty() || store.count() >= kMaxPages)
        return invalid("Таблица «" + name + "»: данные не помещаются в файл Jet 3.", name);
    const std::string catalogMap = buildUsageMap(store, catalogData.pagesUsed());
    DataPageWriter maps(store, 0);
    maps.startOn(kMapsPage);
    // Readers only follow the usage map; the free-space map repeats it so that its pointer resolves.
    const std::uint32_t catalogUsage = maps.add(catalogMap);
    const std::uint32_t catalogFree = maps.add(catalogMap);
    const std::uint32_t userUsage = maps.add(userMap);
    const std::uint32_t userFree = maps.add(userMap);
    if (maps.pagesUsed().size() != 1)
        return invalid("Таблица «" + name + "»: карта страниц не помещается в файл Jet 3.", name);

    DataPageWriter globalMap(store, kGlobalMapPage);
    globalMap.startOn(kGlobalMapPage);
    globalMap.add(buildGlobalMap(store.count()));

    fillHeaderPage(store[0], cp, sortOrder);
    fillTdefPage(store[kCatalogTdefPage],
                 {&catalog, tdef::kSystemTable, static_cast<std::uint32_t>(catalogRows.size()), catalogUsage,
                  catalogFree, cp, sortOrder});
    if (!fillTdefPage(store[kUserTdefPage], {&s.shape, tdef::kUserTable, static_cast<std::uint32_t>(s.rows),
                                             userUsage, userFree, cp, sortOrder}))
        return invalid("Таблица «" + name + "»: описание столбцов не помещается на одну страницу.", name);

    return replaceFileWith(out, store.pages());
}

Result<void> writeJet3(const std::filesystem::path& out, const TableSpec& table,
                       const std::vector<std::vector<Value>>& rows, int codePage, const RecordLabel& label)
{
    auto writer = Jet3Writer::start(table, codePage);
    if (!writer)
        return writer.error();
    if (rows.size() > UINT32_MAX)
        return invalid("Таблица «" + table.name + "»: слишком много записей.", table.name);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto r = writer->add(rows[i], label ? label(i) : "Запись " + std::to_string(i + 1)); !r)
            return r;
    return writer->finish(out);
}

}  // namespace ormis::jet
