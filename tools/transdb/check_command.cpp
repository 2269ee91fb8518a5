#include "transdb/commands.h"

#include <map>

#include "jet/types.h"
#include "lookup/dao.h"
#include "lookup/transistor_table.h"
#include "transdb/check_walk.h"
#include "transdb/name_reach.h"
#include "transdb/printable.h"

namespace transdb {
namespace {

using ormis::lookup::ColumnKind;
using ormis::lookup::ReadColumn;

// How many read faults are listed one by one before the rest are only counted.
constexpr std::size_t kFaultsListed = 10;

const char* verdictOn(const ReadColumn& column, bool holdsItsKind)
{
    if (holdsItsKind)
        return column.required ? "годится" : "годится (для подсказок окна)";
    if (!column.required)
        return "нужен текст — подсказки его не покажут";
    return column.kind == ColumnKind::Text ? "нужен текст" : "нужно число";
}

// One line per column the window reads; false when the window cannot use the table.
bool judgeColumns(const ormis::lookup::Recordset& rs, std::ostream& out)
{
    bool fit = true;
    for (const ReadColumn& column : ormis::lookup::kReadColumns) {
        if (!rs.HasField(column.name)) {
            out << "  " << column.name
                << (column.required ? ": столбца нет\n" : ": столбца нет — окно покажет строки без подсказок\n");
            fit = fit && !column.required;
            continue;
        }
        const auto type = rs.Fields(column.name)->Type();
        const bool ok = ormis::lookup::holdsKind(type, column.kind);
        out << "  " << column.name << " — " << ormis::jet::typeTitle(type) << ": " << verdictOn(column, ok) << '\n';
        fit = fit && (ok || !column.required);
    }
    return fit;
}

// Duplicates and names holding a character the code page lacks: names nobody can choose. Names
// no marking composes are told too; they make the file unfit only when strict.
bool judgeNames(const WalkResult& walk, bool strict, std::ostream& out)
{
    if (walk.nullNames > 0)
        out << "Записей без имени (Null): " << walk.nullNames << "; поиск их пропускает.\n";
    std::map<std::string, std::size_t> seen;
    std::vector<std::string> order;
    std::string undecodable;
    for (const RecordName& r : walk.names) {
        if (seen[r.name]++ == 0)
            order.push_back(r.name);
        if (r.name.find("\xEF\xBF\xBD") != std::string::npos)
            undecodable += (undecodable.empty() ? "" : ", ") + ("запись " + std::to_string(r.record)) + " («" +
                printable(r.name) + "»)";
    }
    std::string unreachable;
    for (const RecordName& r : walk.names)
        if (auto why = whyNoMarkingComposes(r.name))
            unreachable += "\n  запись " + std::to_string(r.record) + " «" + printable(r.name) + "»: " + *why;
    std::string duplicates;
    for (const auto& name : order) {
        if (seen[name] > 1)
            duplicates += (duplicates.empty() ? "" : ", ") + printable(name) + " (" + std::to_string(seen[name]) + ")";
    }
    out << (duplicates.empty() ? "Повторяющихся имён нет.\n" : "Повторяющиеся имена: " + duplicates + ".\n");
    out << (undecodable.empty() ? "Нераспознаваемых символов в именах нет.\n"
                                : "Имена с нераспознаваемыми символами: " + undecodable + ".\n");
    if (unreachable.empty())
        out << "Все имена составляет маркировка.\n";
    else
        out << (strict ? "Имена" : "Предупреждение: имена")
            << ", которых не составит ни одна маркировка (окно не найдёт эти записи):" << unreachable << '\n';
    return duplicates.empty() && undecodable.empty() && (unreachable.empty() || !strict);
}

void reportFaults(const std::vector<ReadFault>& faults, std::ostream& out, std::ostream& err)
{
    for (std::size_t i = 0; i < faults.size() && i < kFaultsListed; ++i)
        report(err, describe(faults[i].error) + " (" + faults[i].where + ")");
    if (faults.size() > kFaultsListed)
        report(err, "и ещё ошибок чтения: " + std::to_string(faults.size() - kFaultsListed) + ".");
    out << "Ошибок чтения: " << faults.size() << "; первая — " << printable(faults.front().where)
        << (faults.front().stopsTheWindow ? ": окно на ней остановится.\n"
                                          : ": окно о любом имени, которого не найдёт, скажет, что файл повреждён.\n");
}

}  // namespace

int runCheck(const std::string& file, std::ostream& out, std::ostream& err, bool strict)
{
    // Judge the file as the tool will read it: its open, code page of its text included.
    auto workspace = ormis::lookup::DBEngine().Workspaces(0);
    auto db = workspace->OpenDatabase(file);
    if (!db) {
        report(err, describe(db.error()));
        out << "Итог: файл «" << printable(file) << "» не годится как база данных программы.\n";
        return kExitFailed;
    }
    auto rs = db->OpenRecordset(ormis::lookup::kTableName);
    if (!rs) {
        report(err, describe(rs.error()));
        out << "Итог: файл «" << printable(file) << "» не годится: "
            << (rs.error().number == ormis::jet::ErrorNumber::TableNotFound
                    ? "нет таблицы «" + std::string(ormis::lookup::kTableName) + "».\n"
                    : std::string("таблицу не удалось прочитать.\n"));
        return kExitFailed;
    }

    out << "Файл «" << printable(file) << "», таблица «" << printable(rs->Name()) << "».\n";
    bool fit = judgeColumns(*rs, out);
    const WalkResult walk = walkAsTheWindow(*db, *rs);
    out << "Записей: " << walk.records;
    if (walk.recordedRows)
        out << " (в описании таблицы — " << *walk.recordedRows << ")";
    out << ".\n";
    if (rs->HasField(ormis::lookup::kNameColumn))
        fit = judgeNames(walk, strict, out) && fit;
    if (!walk.faults.empty()) {
        reportFaults(walk.faults, out, err);
        fit = false;
    }
    out << (fit ? "Итог: файл годится как база данных программы.\n"
                : "Итог: файл не годится как база данных программы.\n");
    return fit ? kExitOk : kExitFailed;
}

}  // namespace transdb
