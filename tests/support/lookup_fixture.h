// What the lookup tests share: a scratch folder, a trans.mdb written into it by
// our own Jet 3 writer, and a recorder standing in for the six text boxes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "jet/write/jet3_writer.h"
#include "lookup/dao.h"
#include "lookup/search.h"
#include "session/record_words.h"
#include "scratch_dir.h"
#include "table_columns.h"

namespace ormis::test {

// The columns of the real table, in its order: transname, Uke, Ikmax, Ik, Fgr, Prass, beta.
inline std::vector<jet::ColumnSpec> transistorColumns() { return transistorTableColumns(); }

// Today's table: the columns above, then the user's remark and the full citation.
inline std::vector<jet::ColumnSpec> annotatedTransistorColumns()
{
    auto columns = transistorColumns();
    columns.push_back({"remark", jet::ColumnType::Memo});
    columns.push_back({"source", jet::ColumnType::Memo});
    return columns;
}

using Rows = std::vector<std::vector<jet::Value>>;

// One record of the real table's shape: a name, five Singles and "beta".
inline std::vector<jet::Value> transistor(jet::Value name, float uke, float ikmax, float ik, float fgr, float prass,
                                          jet::Value beta)
{
    return {std::move(name), uke, ikmax, ik, fgr, prass, std::move(beta)};
}

// A record of today's table: the six values as given (Null for none), the remark and the source.
inline std::vector<jet::Value> annotatedTransistor(std::string name, std::array<jet::Value, 6> values,
                                                   jet::Value remark, jet::Value source)
{
    std::vector<jet::Value> row{std::move(name)};
    for (auto& v : values)
        row.push_back(std::move(v));
    row.push_back(std::move(remark));
    row.push_back(std::move(source));
    return row;
}

inline std::filesystem::path writeDb(const std::filesystem::path& file, const Rows& rows,
                                     std::vector<jet::ColumnSpec> columns = transistorColumns(),
                                     const std::string& table = "transistor", int codePage = 1251)
{
    auto written = jet::writeJet3(file, jet::TableSpec{table, std::move(columns)}, rows, codePage);
    EXPECT_TRUE(written.ok()) << (written.ok() ? "" : written.error().text);
    return file;
}

inline lookup::Database openDatabase(const std::filesystem::path& file)
{
    auto db = lookup::DBEngine().Workspaces(0)->OpenDatabase(file);
    if (!db)
        throw std::runtime_error("cannot open " + file.string() + ": " + db.error().text);
    return std::move(*db);
}

inline lookup::Recordset openTable(const std::filesystem::path& file)
{
    auto rs = openDatabase(file).OpenRecordset("transistor", lookup::dbOpenTable);
    if (!rs)
        throw std::runtime_error("cannot open the table: " + rs.error().text);
    return std::move(*rs);
}

// Every record given, as the six lines it shows, in order.
struct RecordedLines : lookup::RecordSink {
    std::vector<session::Lines> writes;
    std::vector<lookup::Record> records;
    void showRecord(const lookup::Record& record) override
    {
        writes.push_back(session::shownLines(record));
        records.push_back(record);
    }
};

}  // namespace ormis::test
