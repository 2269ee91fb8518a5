// Reads a database as the window reads it, through the lookup's own code: the
// columns the window shows of every record, each record's six lines and tips,
// the names with a record, then the search for every name the marking
// composes with its lines and tips. Every fault is kept, with where it was met.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jet/error.h"
#include "lookup/dao.h"

namespace transdb {

struct ReadFault {
    ormis::jet::JetError error;
    std::string where;  // "запись 12, столбец «remark»", "поиск «КТ502Б»"
    // The window stops at a read error; at a table short of its recorded count it goes on and
    // says, for every name it does not find, that the file is damaged.
    bool stopsTheWindow = true;
};

struct RecordName {
    std::size_t record;  // from 1
    std::string name;
};

struct WalkResult {
    std::size_t records = 0;
    std::optional<std::uint32_t> recordedRows;  // as the definition records it, when a whole walk found others
    std::vector<RecordName> names;  // the text names, in record order
    std::size_t nullNames = 0;
    std::vector<ReadFault> faults;
};

// rs is a recordset of db's table "transistor"; it is left at no particular record.
WalkResult walkAsTheWindow(const ormis::lookup::Database& db, ormis::lookup::Recordset& rs);

}  // namespace transdb
