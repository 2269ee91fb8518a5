// The window's whole use of trans.mdb, through the session every face drives: the opening,
// the names with a record (for the finder), then every name the marking composes found as the
// finder finds it, each search with its record and tips. The first engine error ends it, as it
// ends the program; a name the search misses in a table short of its recorded count (the window
// then says the file is damaged) is that count's 3049, given once every name was searched.
// None means the window could show every name. The check-against-lookup test and the lookup
// fuzzer both drive it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "marking/composed_names.h"
#include "session/record_words.h"
#include "session/session.h"

namespace ormis::test {

inline std::optional<jet::JetError> lookUpAsTheWindow(const std::filesystem::path& file)
{
    session::Session window;
    if (!window.openDatabase(file))
        return window.error();
    // The finder goes on without the names when they cannot be read; the searches meet the same fault.
    (void)window.completion();
    // The window goes on after a miss that says the file is damaged; so does this, to the end.
    std::optional<jet::JetError> damaged;
    for (const marking::NameMarking& m : marking::composableNames()) {
        window.find(m.name, session::Match::whole);
        if (window.error())
            return window.error();
        if (window.record().damaged && !damaged)
            damaged = window.rs->RowCountError();
    }
    return damaged;
}

// The six lines the window shows for every name the marking composes, in order, each set
// joined by newlines ("нет в базе данных\n\n\n\n\n\n" for a miss); the engine error that
// ends the window ends the list as "Ошибка N".
inline std::vector<std::string> windowAnswers(const std::filesystem::path& file)
{
    session::Session window;
    if (!window.openDatabase(file))
        return {"Ошибка " + std::to_string(window.error()->code())};
    std::vector<std::string> answers;
    for (const marking::NameMarking& m : marking::composableNames()) {
        window.find(m.name, session::Match::whole);
        if (window.error()) {
            answers.push_back("Ошибка " + std::to_string(window.error()->code()));
            break;
        }
        std::string answer;
        for (const std::string& line : session::shownLines(window.record()))
            answer += line + "\n";
        answers.push_back(answer);
    }
    return answers;
}

}  // namespace ormis::test
