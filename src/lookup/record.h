// A record as the lookup answers it: per quantity its value as stored (a number, a text or
// none) with its unit, then the remark, the source and the structure. No words: each face
// makes its own from these and the table of quantities.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lookup/dao.h"
#include "lookup/quantities.h"

namespace ormis::lookup {

// A Null, or a value no line can show (a date, a yes/no, bytes).
struct NoValue {
    bool operator==(const NoValue&) const = default;
};
// A number as the engine stored it: its type decides how many digits N writes.
struct Number {
    jet::Value stored;
    bool operator==(const Number&) const = default;
};
using Amount = std::variant<NoValue, Number, std::string>;

struct QuantityValue {
    QuantityId id = QuantityId::Uke;
    Amount value;
    std::string_view unit;  // the table's, with its blank; none for a text quantity
    bool operator==(const QuantityValue&) const = default;
};

using Quantities = std::array<QuantityValue, kQuantityCount>;

// The record's words about itself, from the columns a newer file has.
struct Notes {
    bool present = false;  // both "remark" and "source" columns exist; without them nothing is claimed
    std::string remark;
    std::string source;     // the full citation
    std::string structure;  // "n-p-n", "p-n-p", a FET's channel; empty when the file has no such column
    bool operator==(const Notes&) const = default;
};

struct Record {
    bool found = false;  // the search left a record current; without one the rest is empty
    // Without a record, in a table whose walk found other than the row count its definition
    // records: the file is damaged, and the name sought may be among the records lost.
    std::optional<CountMismatch> damaged;
    Quantities quantities{};
    Notes notes;
    bool operator==(const Record&) const = default;
};

// The quantities of rs's current record; 3265 for a column the table lacks, 3021 with no
// current record.
Result<Quantities> quantitiesOf(const Recordset& rs);

// The notes of rs's current record: none when there is no current record or the table has no
// "remark" or no "source" column (a trans.mdb from before they were added). A read that fails
// (a damaged page) is the engine's error.
Result<Notes> tipsOf(const Recordset& rs);

// Whether a quantity has a value to show: a text that is not empty, or a number.
bool hasValue(const Amount& value);

// The record for a name the table lacks; with the counts of a table that does not add up.
Record recordNotFound(std::optional<CountMismatch> damaged = std::nullopt);

}  // namespace ormis::lookup
