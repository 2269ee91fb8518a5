#include "transdb/commands.h"
#include "lookup/transistor_table.h"
#include "transdb/tsv_source.h"

namespace transdb {

std::string describe(const ormis::jet::JetError& error)
{
    return "Ошибка " + std::to_string(error.code()) + ": " + error.text;
}

int runBuild(const std::string& source, const std::string& target, std::ostream& out, std::ostream& err)
{
    TsvTable table;
    std::string error;
    if (!readTsvSource(source, ormis::lookup::kTableName, table, error)) {
        err << "transdb: " << error << '\n';
        return kExitFailed;
    }
    const auto written = ormis::jet::writeJet3(target, table.definition, table.rows, 1251);
    if (!written) {
        err << "transdb: " << describe(written.error()) << '\n';
        if (written.error().text.rfind("Запись ", 0) == 0)
            err << "transdb: записи считаются с 1; запись N — строка N+1 файла «" << source << "».\n";
        return kExitFailed;
    }
    out << "transdb: таблица «" << ormis::lookup::kTableName << "» записана в «" << target << "», записей: " << table.rows.size()
        << ".\n";
    return kExitOk;
}

}  // namespace transdb
