// The search by name and the fill of the six lines, as the window runs them:
// baza, then polja.
#pragma once

#include <optional>
#include <string_view>

#include "lookup/dao.h"
#include "lookup/parameter_lines.h"

namespace ormis::lookup {

// What a search found: a record, or none; and for none, whether the walk found fewer (or
// more) records than the table definition records, so that the missing name may be one of
// the records lost rather than one the file never had.
struct SearchResult {
    bool matched = false;
    std::optional<CountMismatch> damaged;  // only without a match
};

// baza with the whole answer. Without a match the lines are noDataLines(), or, in a table
// whose count does not add up, damagedTableLines(): the name may well be in the file's table.
Result<SearchResult> search(Recordset& rs, std::string_view trname, ParameterLines& out);

// Walks rs from its first record for the first whose "transname" equals
// trname code point by code point (case, blanks and look-alike letters all
// count; a Null name never matches). On a match that record stays current and
// the lines are filled from it; without one no record is current and the lines
// show noDataLines() (damagedTableLines() for a table short of its recorded
// count). Nothing is remembered between searches.
// Returns whether a record matched; an engine error (3265 for a missing
// "transname", 3049 for a damaged page) ends the search.
Result<bool> baza(Recordset& rs, std::string_view trname, ParameterLines& out);

// Fills the lines from rs's current record; with none it changes nothing.
Result<void> polja(const Recordset& rs, ParameterLines& out);

}  // namespace ormis::lookup
