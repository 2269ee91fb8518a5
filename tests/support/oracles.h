// Runs the two independent Access readers the engine is checked against
// (mdbtools' mdb-export and the npm package mdb-reader) and returns what they
// print, one cell a string, NULL as nullopt. Header-only so that the reader's
// and the writer's tests share it.
//
// Quirks the comparisons have to allow for:
// - mdb-export prints NULL and "" alike (both become NULL here), numbers by
//   the C locale (run under LC_ALL=C), Currency with four decimals, Single
//   through a float-to-text conversion of its own, binary as upper-case hex.
// - mdb-reader decodes Jet 3 text as Windows-1252 whatever the file holds
//   (see recodeFrom1252), prints dates as milliseconds since 1970 and binary
//   as "0x" + lower-case hex.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "jet/codepage.h"

namespace ormis::test {

using Cell = std::optional<std::string>;

struct OracleTable {
    bool ok = false;
    std::string error;                 // why the oracle could not be run or failed
    std::vector<std::string> columns;  // header line
    std::vector<std::vector<Cell>> rows;
};

inline std::string shellQuote(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Runs a shell command and collects its standard output; false on a non-zero exit.
inline bool runCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    int status = ::pclose(pipe);
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool haveMdbTools()
{
    std::string out;
    return runCommand("command -v mdb-export >/dev/null 2>&1", out);
}

inline std::filesystem::path mdbReaderScript()
{
    return std::filesystem::path(ORMIS_SOURCE_DIR) / "tests/oracles/mdb-reader-dump.mjs";
}

// mdb-reader is usable once ./test (or `npm ci` in tests/oracles) installed it.
inline bool haveMdbReader()
{
    std::string out;
    return std::filesystem::exists(std::filesystem::path(ORMIS_SOURCE_DIR) /
                                   "tests/oracles/node_modules/mdb-reader/package.json") &&
        runCommand("command -v node >/dev/null 2>&1", out);
}

// Undoes the C-style escapes both commands are asked for (\\ \t \n \r).
inline std::string unescapeC(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = line.find('\t', start);
        cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return cells;
        start = end + 1;
    }
}

// Runs command and splits its output: a header line of column names, then
// one record a line, cells separated by TAB, each turned into a Cell by cell().
template <class CellParser>
inline OracleTable parseTabbedOutput(const std::string& command, const char* oracle, CellParser cell)
{
    OracleTable t;
    std::string out;
    if (!runCommand(command, out)) {
        t.error = std::string(oracle) + " failed: " + command;
        return t;
    }
    auto lines = splitLines(out);
    if (lines.empty()) {
        t.error = std::string(oracle) + " printed nothing";
        return t;
    }
    for (auto& name : splitTabs(lines[0]))
        t.columns.push_back(unescapeC(name));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<Cell> row;
        for (auto& raw : splitTabs(lines[i]))
            row.push_back(cell(raw));
        t.rows.push_back(std::move(row));
    }
    t.ok = true;
    return t;
}

// mdb-export with fixed options: TAB between cells, C escapes, NULL as \N,
// text in double quotes (inner quotes doubled), ISO dates, binary as hex.
// jet3Charset sets MDB_JET3_CHARSET; without it the variable is cleared so
// that the header's code page decides.
inline OracleTable mdbExport(const std::filesystem::path& file, const std::string& table,
                             const std::optional<std::string>& jet3Charset = std::nullopt)
{
    std::string command = "env ";
    command += jet3Charset ? "MDB_JET3_CHARSET=" + shellQuote(*jet3Charset) : "-u MDB_JET3_CHARSET";
    command += " LC_ALL=C mdb-export -0 '\\N' -e -d '\t' -D '%Y-%m-%d %H:%M:%S' -T '%Y-%m-%d %H:%M:%S' -b hex " +
        shellQuote(file.string()) + " " + shellQuote(table) + " 2>/dev/null";
    return parseTabbedOutput(command, "mdb-export", [](const std::string& raw) -> Cell {
        if (raw == "\\N")
            return std::nullopt;
        if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
            return raw;
        std::string inner;
        for (std::size_t k = 1; k + 1 < raw.size(); ++k) {
            inner += raw[k];
            if (raw[k] == '"' && raw[k + 1] == '"')
                ++k;
        }
        std::string text = unescapeC(inner);
        // mdb-export prints "" as NULL too; keep the two alike here.
        return text.empty() ? Cell{} : Cell{text};
    });
}

// tests/oracles/mdb-reader-dump.mjs FILE TABLE (its format is described there).
inline OracleTable mdbReaderDump(const std::filesystem::path& file, const std::string& table)
{
    std::string command = "node " + shellQuote(mdbReaderScript().string()) + " " + shellQuote(file.string()) + " " +
        shellQuote(table) + " 2>/dev/null";
    return parseTabbedOutput(command, "mdb-reader", [](const std::string& raw) -> Cell {
        if (raw == "\\N")
            return std::nullopt;
        return unescapeC(raw);
    });
}

// User table names as mdb-reader lists them.
inline std::vector<std::string> mdbReaderTableNames(const std::filesystem::path& file)
{
    std::string out;
    std::vector<std::string> names;
    if (!runCommand("node " + shellQuote(mdbReaderScript().string()) + " " + shellQuote(file.string()) + " 2>/dev/null",
                    out))
        return names;
    for (auto& line : splitLines(out))
        names.push_back(unescapeC(line));
    return names;
}

// User table names as `mdb-tables -1` lists them (header code page for Jet 3).
inline std::vector<std::string> mdbToolsTableNames(const std::filesystem::path& file,
                                                   const std::optional<std::string>& jet3Charset = std::nullopt)
{
    std::string command = "env ";
    command += jet3Charset ? "MDB_JET3_CHARSET=" + shellQuote(*jet3Charset) : "-u MDB_JET3_CHARSET";
    command += " LC_ALL=C mdb-tables -1 " + shellQuote(file.string()) + " 2>/dev/null";
    std::string out;
    std::vector<std::string> names;
    if (!runCommand(command, out))
        return names;
    for (auto& line : splitLines(out))
        if (!line.empty())
            names.push_back(line);
    return names;
}

// mdb-reader hands Jet 3 text out decoded as Windows-1252. This re-encodes it
// to the file's bytes and decodes those with the real code page. The five
// bytes 1252 leaves undefined came back as U+FFFD and cannot be recovered;
// they stay U+FFFD.
inline std::string recodeFrom1252(const std::string& utf8, int codePage)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = 1;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string ch = utf8.substr(i, len);
        i += len;
        auto bytes = jet::encodeSingleByte(ch, 1252);
        if (!bytes) {
            out += ch;
            continue;
        }
        auto decoded = jet::decodeSingleByte(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), codePage);
        out += decoded ? *decoded : ch;
    }
    return out;
}

}  // namespace ormis::test
