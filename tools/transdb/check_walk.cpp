#include "transdb/check_walk.h"

#include <variant>

#include "lookup/record.h"
#include "lookup/recorded_names.h"
#include "lookup/search.h"
#include "lookup/transistor_table.h"
#include "marking/composed_names.h"

namespace transdb {
namespace {

using namespace ormis;

// The window's six text boxes, for a walk that only wants to know whether they could be filled.
class NoLines : public lookup::RecordSink {
public:
    void showRecord(const lookup::Record&) override {}
};

std::string recordPlace(std::size_t record) { return "запись " + std::to_string(record); }

// Every record, every column the window reads of it, then the lines and tips it would show.
void walkRecords(lookup::Recordset& rs, bool canShowLines, WalkResult& result)
{
    if (auto first = rs.MoveFirst(); !first) {
        result.faults.push_back({first.error(), recordPlace(1)});
        return;
    }
    while (!rs.Eof()) {
        const std::size_t record = ++result.records;
        bool clean = true;
        for (const lookup::ReadColumn& column : lookup::kReadColumns) {
            if (!rs.HasField(column.name))
                continue;
            auto value = rs.Fields(column.name)->Value();
            if (!value) {
                result.faults.push_back(
                    {value.error(), recordPlace(record) + ", столбец «" + std::string(column.name) + "»"});
                clean = false;
                continue;
            }
            if (std::string_view(column.name) != lookup::kNameColumn)
                continue;
            if (const auto* name = std::get_if<std::string>(&*value))
                result.names.push_back({record, *name});
            else
                ++result.nullNames;
        }
        if (clean && canShowLines) {
            if (auto lines = lookup::quantitiesOf(rs); !lines)
                result.faults.push_back({lines.error(), recordPlace(record) + ", строки параметров"});
            else if (auto tips = lookup::tipsOf(rs); !tips)
                result.faults.push_back({tips.error(), recordPlace(record) + ", подсказки"});
        }
        if (auto next = rs.MoveNext(); !next) {
            result.faults.push_back({next.error(), "после записи " + std::to_string(record)});
            return;
        }
    }
    // Lost data pages and cut rows read as a shorter table: only the count the definition keeps tells.
    if (auto mismatch = rs.RowCountMismatch()) {
        result.recordedRows = mismatch->recorded;
        result.faults.push_back({*rs.RowCountError(), "таблица «" + rs.Name() + "», все записи", false});
    }
}

// What the window does with a table it can read: the finder's names, then each search.
void walkSearches(const lookup::Database& db, lookup::Recordset& rs, WalkResult& result)
{
    if (auto names = lookup::recordedNames(db); !names) {
        result.faults.push_back({names.error(), "имена, для которых есть запись"});
        return;
    }
    NoLines lines;
    for (const marking::NameMarking& m : marking::composableNames()) {
        if (auto found = lookup::baza(rs, m.name, lines); !found) {
            result.faults.push_back({found.error(), "поиск «" + m.name + "»"});
            return;
        }
        if (auto tips = lookup::tipsOf(rs); !tips) {
            result.faults.push_back({tips.error(), "подсказки «" + m.name + "»"});
            return;
        }
    }
}

}  // namespace

WalkResult walkAsTheWindow(const lookup::Database& db, lookup::Recordset& rs)
{
    bool canShowLines = true;
    for (const lookup::ReadColumn& column : lookup::kReadColumns)
        canShowLines = canShowLines && (!column.required || rs.HasField(column.name));
    WalkResult result;
    walkRecords(rs, canShowLines, result);
    // The searches read the same records again; on a table whose records all read they are the last word.
    if (result.faults.empty() && canShowLines)
        walkSearches(db, rs, result);
    return result;
}

}  // namespace transdb
