#include "lookup/recorded_names.h"

#include <variant>

#include "lookup/transistor_table.h"

namespace ormis::lookup {

Result<std::set<std::string>> recordedNames(const Database& db)
{
    auto rs = db.OpenRecordset(kTableName, dbOpenTable);
    if (!rs)
        return rs.error();
    std::set<std::string> names;
    if (rs->Eof())
        return names;
    auto name = rs->Fields(kNameColumn);
    if (!name)
        return name.error();
    while (!rs->Eof()) {
        auto v = name->Value();
        if (!v)
            return v.error();
        if (const auto* s = std::get_if<std::string>(&*v))
            names.insert(*s);
        if (auto next = rs->MoveNext(); !next)
            return next.error();
    }
    return names;
}

}  // namespace ormis::lookup
