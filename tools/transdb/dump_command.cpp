#include "transdb/commands.h"

#include "jet/database.h"
#include "transdb/tsv_source.h"
#include "transdb/value_text.h"

namespace transdb {

int runDump(const std::string& file, const std::string* tableName, std::ostream& out, std::ostream& err)
{
    auto db = ormis::jet::Database::open(file);
    if (!db) {
        report(err, describe(db.error()));
        return kExitFailed;
    }
    if (!tableName) {
        auto names = db->tableNames();
        if (!names) {
            report(err, describe(names.error()));
            return kExitFailed;
        }
        for (const auto& name : *names)
            out << escapeText(name) << '\n';
        return kExitOk;
    }

    auto table = db->openTable(*tableName);
    if (!table) {
        report(err, describe(table.error()));
        return kExitFailed;
    }
    const auto& columns = table->columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        out << (i ? "\t" : "") << escapeText(columns[i].name) << ':'
            << columnTypeText(columns[i].type, columns[i].length);
    out << '\n';
    auto cursor = table->cursor();
    for (auto on = cursor.moveFirst();; on = cursor.moveNext()) {
        if (!on) {
            report(err, describe(on.error()));
            return kExitFailed;
        }
        if (!*on)
            break;
        std::string line;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto value = cursor.value(i);
            if (!value) {
                report(err, describe(value.error()));
                return kExitFailed;
            }
            if (i)
                line += '\t';
            line += formatCell(*value);
        }
        out << line << '\n';
    }
    return kExitOk;
}

}  // namespace transdb
