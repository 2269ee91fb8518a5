// The window's whole use of trans.mdb, in its order and through its lookup
// code: open, the table, the names with a record (for the finder), then for
// every name the marking composes the search, its six lines and its tips.
// The first engine error ends it, as it ends the program; a name the search
// misses in a table short of its recorded count (the window then says the
// file is damaged) is that count's 3049, given once every name was searched.
// None means the window could show every name. The check-against-lookup test and the
// lookup fuzzer both drive it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lookup/open_table.h"

#include "lookup/dao.h"
#include "lookup/parameter_tips.h"
#include "lookup/recorded_names.h"
#include "lookup/search.h"
#include "lookup/transistor_table.h"
#include "marking/composed_names.h"

namespace ormis::test {

class DiscardedLines : public lookup::ParameterLines {
public:
    void setParameterLines(const lookup::Lines&) override {}
};

inline std::optional<jet::JetError> lookUpAsTheWindow(const std::filesystem::path& file)
{
    auto workspace = lookup::DBEngine().Workspaces(0);
    if (!workspace)
        return workspace.error();
    auto db = workspace->OpenDatabase(file);
    if (!db)
        return db.error();
    auto rs = db->OpenRecordset(lookup::kTableName, lookup::dbOpenTable);
    if (!rs)
        return rs.error();
    // The finder goes on without the names when they cannot be read; the searches meet the same fault.
    (void)lookup::recordedNames(*db);
    DiscardedLines lines;
    // The window goes on after a miss that says the file is damaged; so does this, to the end.
    std::optional<jet::JetError> damaged;
    for (const marking::NameMarking& m : marking::composableNames()) {
        auto found = lookup::search(*rs, m.name, lines);
        if (!found)
            return found.error();
        if (found->damaged && !damaged)
            damaged = rs->RowCountError();
        if (auto filled = lookup::polja(*rs, lines); !filled)
            return filled.error();
        if (auto tips = lookup::tipsOf(*rs); !tips)
            return tips.error();
    }
    return damaged;
}

// The six lines the window shows for every name the marking composes, in order, each set
// joined by newlines ("нет в базе данных\n\n\n\n\n\n" for a miss); the engine error that
// ends the window ends the list as "Ошибка N".
inline std::vector<std::string> windowAnswers(const std::filesystem::path& file)
{
    class Kept : public lookup::ParameterLines {
    public:
        void setParameterLines(const lookup::Lines& shown) override { lines = shown; }
        lookup::Lines lines;
    };
    auto table = lookup::openTransistorTable(file);
    if (!table)
        return {"Ошибка " + std::to_string(table.error().code())};
    std::vector<std::string> answers;
    for (const marking::NameMarking& m : marking::composableNames()) {
        Kept kept;
        auto found = lookup::baza(table->rs, m.name, kept);
        if (!found) {
            answers.push_back("Ошибка " + std::to_string(found.error().code()));
            break;
        }
        std::string answer;
        for (const std::string& line : kept.lines)
            answer += line + "\n";
        answers.push_back(answer);
    }
    return answers;
}

}  // namespace ormis::test
