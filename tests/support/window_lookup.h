// The window's whole use of trans.mdb, through the session every face drives: the opening,
// the names with a record (for the finder), then every name the marking composes found as the
// finder finds it, each search with its record and tips. The first engine error ends it, as it
// ends the program; none means the window could show every name. The check-against-lookup test
// and the lookup fuzzer both drive it.
#pragma once

#include <filesystem>
#include <optional>

#include "marking/composed_names.h"
#include "session/session.h"

namespace ormis::test {

inline std::optional<jet::JetError> lookUpAsTheWindow(const std::filesystem::path& file)
{
    session::Session window;
    if (!window.openDatabase(file))
        return window.error();
    // The finder goes on without the names when they cannot be read; the searches meet the same fault.
    (void)window.completion();
    for (const marking::NameMarking& m : marking::composableNames()) {
        window.find(m.name, session::Match::whole);
        if (window.error())
            return window.error();
    }
    return std::nullopt;
}

}  // namespace ormis::test
