#include "lookup/search.h"

#include "lookup/transistor_table.h"

namespace ormis::lookup {

Result<bool> baza(Recordset& rs, std::string_view trname, RecordSink& out)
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
    out.showRecord(recordNotFound());
    return false;
}

Result<void> polja(const Recordset& rs, RecordSink& out)
{
    if (rs.Eof())
        return {};
    Record record;
    record.found = true;
    auto quantities = quantitiesOf(rs);
    if (!quantities)
        return quantities.error();
    record.quantities = std::move(*quantities);
    auto notes = tipsOf(rs);
    if (!notes)
        return notes.error();
    record.notes = std::move(*notes);
    out.showRecord(record);
    return {};
}

}  // namespace ormis::lookup
