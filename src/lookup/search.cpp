#include "lookup/search.h"

#include "lookup/transistor_table.h"

namespace ormis::lookup {

Result<bool> baza(Recordset& rs, std::string_view trname, RecordSink& out)
{
    auto result = search(rs, trname, out);
    if (!result)
        return result.error();
    return result->matched;
}

Result<SearchResult> search(Recordset& rs, std::string_view trname, RecordSink& out)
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
                return SearchResult{true, std::nullopt};
            }
            if (auto next = rs.MoveNext(); !next)
                return next.error();
        }
    }
    // Only a walk that passed every record knows the count; an empty table's MoveFirst is one.
    SearchResult missed{false, rs.RowCountMismatch()};
    out.showRecord(recordNotFound(missed.damaged));
    return missed;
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
