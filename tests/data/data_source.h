// data/transistors.tsv read the plain way, apart from transdb's own reader, so
// that a fault there cannot hide itself: cells as text, "" and \N as NULL,
// \t \n \r \\ undone in text. Also where the build puts the bundled database.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "oracles.h"

namespace ormis::test {

struct SourceColumn {
    std::string name;
    std::string type;  // as the header spells it: "text(20)", "single", "memo"
};

struct SourceTable {
    std::string error;  // empty when the file was read
    std::vector<SourceColumn> columns;
    std::vector<std::vector<Cell>> rows;

    std::optional<std::size_t> column(const std::string& name) const
    {
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].name == name)
                return c;
        return std::nullopt;
    }
};

inline std::filesystem::path dataSourcePath()
{
    return std::filesystem::path(ORMIS_SOURCE_DIR) / "data/transistors.tsv";
}

inline std::filesystem::path bundledDatabasePath() { return std::filesystem::path(ORMIS_BINARY_DIR) / "trans.mdb"; }

inline std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string unescapeSourceText(const std::string& cell)
{
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (cell[i] == '\\' && (next == '\\' || next == 't' || next == 'n' || next == 'r')) {
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

inline SourceTable readSourceTable(const std::filesystem::path& path = dataSourcePath())
{
    SourceTable table;
    if (!std::filesystem::exists(path)) {
        table.error = "no file " + path.string();
        return table;
    }
    std::string text = readWholeFile(path);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    auto lines = splitLines(text);
    for (auto& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    if (lines.empty()) {
        table.error = "no header line in " + path.string();
        return table;
    }
    for (const auto& cell : splitTabs(lines[0])) {
        const auto colon = cell.rfind(':');
        table.columns.push_back({cell.substr(0, colon), colon == std::string::npos ? "" : cell.substr(colon + 1)});
    }
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const auto cells = splitTabs(lines[l]);
        if (cells.size() != table.columns.size()) {
            table.error = "line " + std::to_string(l + 1) + " has " + std::to_string(cells.size()) + " cells";
            return table;
        }
        std::vector<Cell> row;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (cells[c].empty() || cells[c] == "\\N")
                row.emplace_back(std::nullopt);
            else
                row.emplace_back(table.columns[c].type == "single" ? cells[c] : unescapeSourceText(cells[c]));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace ormis::test
