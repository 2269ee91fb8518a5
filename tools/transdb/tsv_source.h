// The maintainers' source of the database: a UTF-8 TSV file whose first line
// names the columns with their types ("transname:text(20)", "Uke:single").
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "jet/write/jet3_writer.h"

namespace transdb {

// The code page the database is written in; the source's names and text must fit it.
inline constexpr int kSourceCodePage = 1251;

struct TsvTable {
    ormis::jet::TableSpec definition;
    std::vector<std::vector<ormis::jet::Value>> rows;
    std::vector<std::size_t> lines;  // the source line of each row, from 1
};

// The table, or false with `error` set to a Russian message naming the file,
// the line (the header is line 1) and the column at fault. Blank lines at the
// end are ignored; one inside the data is an error.
bool readTsvSource(const std::filesystem::path& path, const std::string& tableName, TsvTable& table,
                   std::string& error);

// The source read a line at a time, for a build that keeps no row once it is written: the
// header first, then one record after another, with the same checks and messages as
// readTsvSource (a fault is met where its line is read).
class TsvReader {
public:
    // Opens the file and reads its header; false with `error` set.
    bool open(const std::filesystem::path& path, const std::string& tableName, std::string& error);
    const ormis::jet::TableSpec& definition() const { return definition_; }
    // The next record and its source line; false at the end of the data, or with `error` set.
    bool next(std::vector<ormis::jet::Value>& row, std::size_t& line, std::string& error);

private:
    // The next line, its CR and (on line 1) a byte-order mark dropped, its bytes checked.
    bool readLine(std::string& text, std::string& error, bool& ended);

    std::ifstream in_;
    std::string where_;  // "«path», строка "
    std::string text_;
    std::size_t number_ = 0;
    std::optional<std::size_t> blank_;  // the first of the blank lines just read, if any
    ormis::jet::TableSpec definition_;
};

// Parses "name:type" of a header cell, the name unescaped as dump escapes it;
// false with `why` set when it is malformed.
bool parseColumnHeader(const std::string& cell, ormis::jet::ColumnSpec& column, std::string& why);

// The header form of a column, as parseColumnHeader reads it ("text(20)", "single", ...).
std::string columnTypeText(ormis::jet::ColumnType type, unsigned length);

}  // namespace transdb
