#include "coverage/coverage_report.h"

#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "lookup/transistor_table.h"
#include "marking/composed_names.h"
#include "marking/swatch_table.h"

namespace ormis::coverage {

namespace {

const char* schemeTitle(int scheme) { return scheme == 2 ? "Two-dot scheme" : "Four-dot scheme"; }

// One line of a scheme's table: a type and what its letters have.
struct TypeLine {
    std::string type;
    std::size_t letters = 0;
    std::vector<std::string> with, valueless, without;
};

std::string joined(const std::vector<std::string>& names)
{
    if (names.empty())
        return "—";
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::string nameOf(const ormis::jet::Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

}  // namespace

std::optional<std::string> coverageReport(const transdb::TsvTable& table, const std::string& sourceName,
                                          std::string& error)
{
    const auto& columns = table.definition.columns;
    std::size_t nameColumn = columns.size();
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].name == lookup::kNameColumn)
            nameColumn = c;
    if (nameColumn == columns.size()) {
        error = std::string("в заголовке нет столбца «") + lookup::kNameColumn + "».";
        return std::nullopt;
    }

    std::vector<std::size_t> parameterIndices;
    for (const char* parameter : lookup::kParameterColumns)
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].name == parameter)
                parameterIndices.push_back(c);

    // A record with no parameter value at all: a real group whose figures are still to be found.
    // A name counts by its first record, the one the window shows.
    std::set<std::string> recorded;
    std::set<std::string> withoutValues;
    std::size_t valuelessRecords = 0;
    for (const auto& row : table.rows) {
        const std::string name = nameOf(row[nameColumn]);
        bool any = false;
        for (std::size_t c : parameterIndices)
            any = any || !ormis::jet::isNull(row[c]);
        valuelessRecords += any ? 0 : 1;
        if (recorded.insert(name).second && !any)
            withoutValues.insert(name);
    }

    std::set<std::string> composable;
    std::size_t covered = 0;
    std::ostringstream schemes;
    // composableNames() runs scheme by scheme, each type with all its letters in turn.
    TypeLine line;
    const auto endLine = [&] {
        if (line.letters > 0)
            schemes << "| " << line.type << " | " << line.with.size() << " of " << line.letters << " | "
                    << joined(line.with) << " | " << joined(line.valueless) << " | " << joined(line.without) << " |\n";
        line = TypeLine{};
    };
    int scheme = 0;
    for (const marking::NameMarking& m : marking::composableNames()) {
        const std::string type(marking::tag(m.type));
        if (m.scheme != scheme) {
            endLine();
            scheme = m.scheme;
            schemes << "\n## " << schemeTitle(scheme) << "\n\n"
                    << "| Type | Covered | With a record | Of them still without values | Without a record |\n"
                    << "|---|---|---|---|---|\n";
        } else if (type != line.type) {
            endLine();
        }
        line.type = type;
        ++line.letters;
        (recorded.count(m.name) ? line.with : line.without).push_back(m.name);
        if (withoutValues.count(m.name))
            line.valueless.push_back(m.name);
        composable.insert(m.name);
        covered += recorded.count(m.name);
    }
    endLine();

    std::vector<std::string> strays;
    for (const auto& row : table.rows) {
        const std::string name = nameOf(row[nameColumn]);
        if (!composable.count(name))
            strays.push_back(name.empty() ? "(no name)" : name);
    }

    std::ostringstream emptyTable;
    std::size_t parameterCells = 0;
    std::size_t parameterEmpty = 0;
    std::string parameterNames;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c == nameColumn)
            continue;
        std::size_t empty = 0;
        for (const auto& row : table.rows)
            empty += ormis::jet::isNull(row[c]) ? 1 : 0;
        emptyTable << "| " << columns[c].name << " | " << empty << " |\n";
    }
    for (std::size_t c : parameterIndices) {
        parameterCells += table.rows.size();
        for (const auto& row : table.rows)
            parameterEmpty += ormis::jet::isNull(row[c]) ? 1 : 0;
        parameterNames += (parameterNames.empty() ? "" : ", ") + columns[c].name;
    }

    std::ostringstream out;
    out << "# Coverage of the transistor data\n\n"
        << "Generated from `" << sourceName << "` by `ormis_coverage`. Do not edit by hand: after changing the\n"
        << "data, build the `coverage` target and commit the result with the data.\n\n"
        << "A name is composable when one type swatch and one letter swatch of the same scheme give it.\n"
        << "A composable name without a record is a device still to be researched, or a group letter\n"
        << "that type was never made with. A record still without values is a group a source shows to\n"
        << "exist while none gave any of its six parameters: the first place for the next data pass.\n\n"
        << "## Totals\n\n"
        << "| What | Count |\n"
        << "|---|---|\n"
        << "| Records | " << table.rows.size() << " |\n"
        << "| Composable names | " << composable.size() << " |\n"
        << "| Composable names with a record | " << covered << " |\n"
        << "| Composable names without a record | " << composable.size() - covered << " |\n"
        << "| Records whose name the marking cannot compose | " << strays.size() << " |\n"
        << "| Records still without any parameter value | " << valuelessRecords << " |\n"
        << "| Parameter values still empty (" << parameterNames << ") | " << parameterEmpty << " of " << parameterCells
        << " |\n";
    if (!strays.empty())
        out << "\nNot composable: " << joined(strays) << ".\n";
    out << "\n## Values still empty, per column\n\n"
        << "Empty cells, out of " << table.rows.size() << " records.\n\n"
        << "| Column | Empty |\n"
        << "|---|---|\n"
        << emptyTable.str() << schemes.str();
    return out.str();
}

}  // namespace ormis::coverage
