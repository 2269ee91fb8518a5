// The part of DAO 3.5 the parameter lookup relies on, over the read-only Jet
// engine:
//
//   DBEngine().Workspaces(0)            the default workspace      (ws)
//     .OpenDatabase("trans.mdb")        the open database          (db)
//     .OpenRecordset("transistor", dbOpenTable)  a table-type view (rs)
//   rs.MoveFirst() / rs.MoveNext() / rs.Eof() / rs.Fields(name).Value()
//
// Unlike DAO's defaults the database is always opened read-only: nothing is
// ever written to the file and no lock file is made beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "jet/column.h"
#include "jet/cursor.h"
#include "jet/database.h"
#include "jet/error.h"
#include "jet/table.h"
#include "jet/types.h"

namespace ormis::lookup {

using jet::JetError;
using jet::Result;

// A bare name against the working directory: the path OpenDatabase looks for.
std::filesystem::path resolvedPath(const std::filesystem::path& name);

// OpenRecordset's type argument; the table type is the only one provided.
inline constexpr std::int32_t dbOpenTable = 1;

// One column of a recordset. Its value is always read from the recordset's
// current record, so a Field taken once serves every record of a walk.
class Field {
public:
    const std::string& Name() const { return column_->name; }
    jet::ColumnType Type() const { return column_->type; }
    // Text (UTF-8), a number of the column's own type, or Null; 3021 when the
    // recordset has no current record.
    Result<jet::Value> Value() const { return cursor_->value(index_); }
    // Whether Value() is the text given, answered without making the value: a search asks it
    // of every record.
    Result<bool> ValueIs(std::string_view text) const { return cursor_->textEquals(index_, text); }

private:
    friend class Recordset;
    Field(const jet::Cursor& cursor, const jet::Column& column, std::size_t index)
        : cursor_(&cursor), column_(&column), index_(index)
    {}

    const jet::Cursor* cursor_;
    const jet::Column* column_;
    std::size_t index_;
};

// What a walk of the whole table found beside the row count its definition records: a file
// that lost data pages (or rows) still reads, only shorter, and that must not pass as whole.
struct CountMismatch {
    std::string table;
    std::uint32_t definitionPage = 0;
    std::uint32_t found = 0;
    std::uint32_t recorded = 0;
    bool operator==(const CountMismatch&) const = default;
};

// A table-type recordset: the table's records in its own order, no index,
// no filter. It opens on the first record, or at EOF for an empty table.
class Recordset {
public:
    // The first record becomes current; an empty table leaves the recordset at EOF.
    Result<void> MoveFirst();
    // The next record becomes current, or the position passes the last one.
    // 3021 when it has already passed it.
    Result<void> MoveNext();
    // Past the last record: no record is current. (EOF itself is a macro of <cstdio>.)
    bool Eof() const { return cursor_->eof(); }
    // The column of that name, found without regard to letter case as Jet
    // finds it; 3265 for a column the table lacks.
    Result<Field> Fields(std::string_view name) const;
    // Whether Fields(name) would find a column, asked without raising 3265: for the
    // columns a newer file has and an older one lacks. (In DAO itself a walk of the
    // Fields collection answers it.)
    bool HasField(std::string_view name) const { return table_.findColumn(name).has_value(); }
    const std::string& Name() const { return table_.name(); }
    // Once a walk from MoveFirst has passed the last record: the counts when the records it found
    // are not the row count the table definition records (fewer, or rows past it); else none.
    // Before the end of a walk, none.
    std::optional<CountMismatch> RowCountMismatch() const;
    // RowCountMismatch as the engine's numbered error (3049), naming the file, the table, the
    // definition's page and both counts.
    std::optional<JetError> RowCountError() const;

private:
    friend class Database;
    Recordset(jet::Table table, std::filesystem::path file);

    jet::Table table_;
    std::filesystem::path file_;
    // On the heap so that Fields stay valid when the recordset is moved.
    std::unique_ptr<jet::Cursor> cursor_;
};

class Database {
public:
    // type must be dbOpenTable (3001 otherwise); 3078 for a table the file lacks.
    Result<Recordset> OpenRecordset(std::string_view name, std::int32_t type = dbOpenTable) const;
    // The full path of the file, as it was looked for.
    const std::filesystem::path& Name() const { return db_.path(); }

private:
    friend class Workspace;
    explicit Database(jet::Database db) : db_(std::move(db)) {}
    jet::Database db_;
};

class Workspace {
public:
    // A bare name is resolved against the working directory; errors name the
    // full path looked for: 3024 missing, 3051 unreadable, not a file (a folder, a pipe, a
    // device) or a loop of symbolic links, 3044 a path too long,
    // 3343 not a Jet database, 3049 damaged.
    Result<Database> OpenDatabase(const std::filesystem::path& name) const;

private:
    friend class DBEngine;
    Workspace() = default;
};

// The engine object; its only workspace is the default one, Workspaces(0).
class DBEngine {
public:
    // 3265 for any index but 0.
    Result<Workspace> Workspaces(std::int16_t index) const;
};

}  // namespace ormis::lookup
