// Open, catalog and a full scan of every table, values included: the path the
// no-crash sweep and the fuzzer drive with damaged files. It only reports
// whether reading ended in an error; it must never crash or hang.
#pragma once

#include <filesystem>

#include "jet/database.h"

namespace ormis::test {

inline bool readEverything(const std::filesystem::path& path)
{
    auto db = jet::Database::open(path);
    if (!db)
        return false;
    auto names = db->tableNames(true);
    if (!names)
        return false;
    bool clean = true;
    for (const auto& name : *names) {
        auto table = db->openTable(name);
        if (!table) {
            clean = false;
            continue;
        }
        auto cursor = table->cursor();
        for (auto more = cursor.moveFirst();; more = cursor.moveNext()) {
            if (!more) {
                clean = false;
                break;
            }
            if (!*more)
                break;
            for (std::size_t i = 0; i < table->columns().size(); ++i)
                if (!cursor.value(i))
                    clean = false;
        }
    }
    return clean;
}

}  // namespace ormis::test
