// The search by name and the fill from the record found, as the session runs them: baza,
// which on a match runs polja.
#pragma once

#include <optional>
#include <string_view>

#include "lookup/dao.h"
#include "lookup/record.h"

namespace ormis::lookup {

// Where a record found goes: the session, or a test's recorder.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void showRecord(const Record& record) = 0;
};

// What a search found: a record, or none; and for none, whether the walk found fewer (or
// more) records than the table definition records, so that the missing name may be one of
// the records lost rather than one the file never had.
struct SearchResult {
    bool matched = false;
    std::optional<CountMismatch> damaged;  // only without a match
};

// baza with the whole answer. Without a match out is given recordNotFound(), or, in a table
// whose count does not add up, recordNotFound(mismatch): the name may well be in the file's table.
Result<SearchResult> search(Recordset& rs, std::string_view trname, RecordSink& out);

// Walks rs from its first record for the first whose "transname" equals
// trname code point by code point (case, blanks and look-alike letters all
// count; a Null name never matches). On a match that record stays current and
// polja fills out from it; without one no record is current and out is given
// recordNotFound() (with the counts for a table short of its recorded count).
// Nothing is remembered between searches.
// Returns whether a record matched; an engine error (3265 for a missing
// "transname", 3049 for a damaged page) ends the search, and out is not given a half record.
Result<bool> baza(Recordset& rs, std::string_view trname, RecordSink& out);

// Fills out from rs's current record (its quantities, then its notes by tipsOf); with none
// it changes nothing.
Result<void> polja(const Recordset& rs, RecordSink& out);

}  // namespace ormis::lookup
