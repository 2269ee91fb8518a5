#include "transdb/commands.h"

#include <map>

#include "jet/database.h"
#include "jet/types.h"
#include "lookup/open_options.h"

namespace transdb {
namespace {

using ormis::jet::ColumnType;

enum class Kind { Text, Number };

struct Required {
    const char* name;
    Kind kind;
};

// What the window reads: the key, five numbers, and the beta text.
constexpr Required kRequired[] = {
    {"transname", Kind::Text}, {"Uke", Kind::Number},   {"Ikmax", Kind::Number}, {"Ik", Kind::Number},
    {"Fgr", Kind::Number},     {"Prass", Kind::Number}, {"beta", Kind::Text},
};

// Read when the file has them; without them the window shows its lines without tooltips.
constexpr Required kOptional[] = {{"remark", Kind::Text}, {"source", Kind::Text}};

bool isKind(ColumnType type, Kind kind)
{
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo: return kind == Kind::Text;
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Currency:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Numeric: return kind == Kind::Number;
    default: return false;
    }
}

}  // namespace

int runCheck(const std::string& file, std::ostream& out, std::ostream& err)
{
    // Judge the file as the tool will read it, code page of its text included.
    auto db = ormis::jet::Database::open(file, ormis::lookup::transMdbOpenOptions());
    if (!db) {
        err << "transdb: " << describe(db.error()) << '\n';
        out << "Итог: файл «" << file << "» не годится как база данных программы.\n";
        return kExitFailed;
    }
    auto table = db->openTable(kTableName);
    if (!table) {
        err << "transdb: " << describe(table.error()) << '\n';
        out << "Итог: файл «" << file << "» не годится: нет таблицы «" << kTableName << "».\n";
        return kExitFailed;
    }

    bool fit = true;
    out << "Файл «" << file << "», таблица «" << table->name() << "».\n";
    std::optional<std::size_t> nameColumn;
    for (const Required& r : kRequired) {
        const auto index = table->findColumn(r.name);
        if (!index) {
            out << "  " << r.name << ": столбца нет\n";
            fit = false;
            continue;
        }
        const auto& column = table->columns()[*index];
        const bool ok = isKind(column.type, r.kind);
        out << "  " << r.name << " — " << ormis::jet::typeTitle(column.type) << ": "
            << (ok                         ? "годится"
                    : r.kind == Kind::Text ? "нужен текст"
                                           : "нужно число")
            << '\n';
        fit = fit && ok;
        if (ok && std::string(r.name) == "transname")
            nameColumn = index;
    }

    for (const Required& r : kOptional) {
        const auto index = table->findColumn(r.name);
        if (!index) {
            out << "  " << r.name << ": столбца нет — окно покажет строки без подсказок\n";
            continue;
        }
        const auto& column = table->columns()[*index];
        out << "  " << r.name << " — " << ormis::jet::typeTitle(column.type) << ": "
            << (isKind(column.type, r.kind) ? "годится (для подсказок окна)" : "нужен текст — подсказки его не покажут")
            << '\n';
    }

    std::size_t records = 0;
    std::size_t nullNames = 0;
    std::vector<std::string> order;
    std::map<std::string, std::size_t> seen;
    std::vector<std::string> undecodable;
    auto cursor = table->cursor();
    for (auto on = cursor.moveFirst();; on = cursor.moveNext()) {
        if (!on) {
            err << "transdb: " << describe(on.error()) << '\n';
            out << "Итог: файл «" << file << "» не годится: таблицу не удалось прочитать.\n";
            return kExitFailed;
        }
        if (!*on)
            break;
        ++records;
        if (!nameColumn)
            continue;
        auto value = cursor.value(*nameColumn);
        if (!value) {
            err << "transdb: " << describe(value.error()) << '\n';
            out << "Итог: файл «" << file << "» не годится: таблицу не удалось прочитать.\n";
            return kExitFailed;
        }
        const auto* name = std::get_if<std::string>(&*value);
        if (!name) {
            ++nullNames;
            continue;
        }
        if (seen[*name]++ == 0)
            order.push_back(*name);
        if (name->find("\xEF\xBF\xBD") != std::string::npos)
            undecodable.push_back("запись " + std::to_string(records) + " («" + *name + "»)");
    }

    out << "Записей: " << records << ".\n";
    if (nullNames > 0)
        out << "Записей без имени (Null): " << nullNames << "; поиск их пропускает.\n";
    std::string duplicates;
    for (const auto& name : order) {
        if (seen[name] > 1)
            duplicates += (duplicates.empty() ? "" : ", ") + name + " (" + std::to_string(seen[name]) + ")";
    }
    if (nameColumn) {
        out << (duplicates.empty() ? "Повторяющихся имён нет.\n" : "Повторяющиеся имена: " + duplicates + ".\n");
        std::string list;
        for (const auto& u : undecodable)
            list += (list.empty() ? "" : ", ") + u;
        out << (list.empty() ? "Нераспознаваемых символов в именах нет.\n"
                             : "Имена с нераспознаваемыми символами: " + list + ".\n");
    }
    fit = fit && duplicates.empty() && undecodable.empty();
    out << (fit ? "Итог: файл годится как база данных программы.\n"
                : "Итог: файл не годится как база данных программы.\n");
    return fit ? kExitOk : kExitFailed;
}

}  // namespace transdb
