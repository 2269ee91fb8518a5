// Writes a new Jet 3 (Access 95/97) file holding the catalog and one user table.
//
// The file has no indexes and none of Access' other system tables: it is
// meant to be read (by this engine, by mdbtools, by mdb-reader), not to be
// edited in Access. The target is put in place by files::replaceFile: in one
// step, so a failure or an interrupt never leaves a partial file under its
// name, with an existing target's permission bits kept and a symbolic link
// written through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jet/error.h"
#include "jet/types.h"

namespace ormis::jet {

// One column of the table to write. textLength is the column's maximum length
// in bytes of the code page (1..255) and matters only for Text columns.
//
// Supported types and the Value alternative each takes (Null in every column
// but Boolean, whose value is its null bit and so can never be NULL):
//   Boolean bool, Byte uint8_t, Integer int16_t, Long int32_t, Currency,
//   Single float, Double double, DateTime, Text std::string (UTF-8),
//   Memo std::string (UTF-8, any length), Binary Bytes (up to textLength).
struct ColumnSpec {
    std::string name;
    ColumnType type;
    std::uint16_t textLength = 255;
};

struct TableSpec {
    std::string name;
    std::vector<ColumnSpec> columns;
};

// How error texts name a record, from its 0-based index ("«data.tsv», строка 7");
// unset, "Запись N" with N from 1.
using RecordLabel = std::function<std::string(std::size_t index)>;

// What writeJet3 checks of the table itself before any row: the code page, the
// table's name, and each column's name (not empty, no NUL, in the code page,
// not too long, not equal to another's under the engine's case folding), type
// and size. InvalidArgument (3001) naming the table or column at fault.
Result<void> checkTable(const TableSpec& table, int codePage = 1251);

// Writes `table` with `rows` (each row one Value per column, in column order)
// to `out`, replacing any file there. Text, names and memos are stored in the
// single-byte `codePage` (1251 or 1252), which is also recorded in the header
// and in every column descriptor.
//
// Errors: InvalidArgument (3001) for input the format cannot hold — a bad
// name, a value of the wrong type, text longer than its column, a character
// the code page lacks, a NUL character (readers disagree on what follows it),
// a row too long for a page — with the record (as `label` names it) and the
// column in the text and the column name as subject;
// WriteFailed (3026) when the file cannot be created, written or renamed.
Result<void> writeJet3(const std::filesystem::path& out, const TableSpec& table,
                       const std::vector<std::vector<Value>>& rows, int codePage = 1251, const RecordLabel& label = {});

// writeJet3 with the rows handed over one at a time, so that a caller reading them from a
// source keeps none once it is on its page: the memory is the file's pages, until finish()
// puts the file in place. The same checks and errors as writeJet3.
class Jet3Writer {
public:
    // The table's own checks (checkTable), then a writer ready for rows.
    static Result<Jet3Writer> start(const TableSpec& table, int codePage = 1251);
    Jet3Writer(Jet3Writer&&) noexcept;
    Jet3Writer& operator=(Jet3Writer&&) noexcept;
    ~Jet3Writer();

    // One row, a Value per column in column order; `record` names it in error texts.
    Result<void> add(const std::vector<Value>& row, const std::string& record);
    std::size_t rowCount() const;
    // The catalog, the maps and the definitions, then the file put in place.
    Result<void> finish(const std::filesystem::path& out);

private:
    struct State;
    explicit Jet3Writer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace ormis::jet
