#include "lookup/search.h"

#include <string>

#include "lookup/transistor_table.h"

namespace ormis::lookup {

Result<bool> baza(Recordset& rs, std::string_view trname, ParameterLines& out)
{
    if (auto first = rs.MoveFirst(); !first)
        return first.error();
    if (!rs.Eof()) {
        // Taken once: a Field reads whichever record is current.
        auto name = rs.Fields(kNameColumn);
        if (!name)
            return name.error();
        while (!rs.Eof()) {
            auto same = name->ValueIs(trname);
            if (!same)
                return same.error();
            if (*same) {
                if (auto filled = polja(rs, out); !filled)
                    return filled.error();
                return true;
            }
            if (auto next = rs.MoveNext(); !next)
                return next.error();
        }
    }
    out.setParameterLines(noDataLines());
    return false;
}

Result<void> polja(const Recordset& rs, ParameterLines& out)
{
    if (rs.Eof())
        return {};
    auto lines = linesOf(rs);
    if (!lines)
        return lines.error();
    out.setParameterLines(*lines);
    return {};
}

}  // namespace ormis::lookup
