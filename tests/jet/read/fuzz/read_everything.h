// Open, catalog and a full scan of every table, values included: the path the
// no-crash sweep and the fuzzer drive with damaged files. It only reports
// whether reading ended in an error; it must never crash or hang.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "jet/database.h"

namespace ormis::test {

// A search's comparison says what the value says; a disagreement stops the run, so that
// the fuzzer keeps the file.
inline void agreesWithTextEquals(const jet::Cursor& cursor, std::size_t column, const jet::Result<jet::Value>& value)
{
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    const std::string_view own = text ? std::string_view(*text) : std::string_view();
    for (std::string_view needle : {own, std::string_view("КТ315А")}) {
        auto same = cursor.textEquals(column, needle);
        if (same.ok() != value.ok() || (same && *same != (text && *text == needle)))
            std::abort();
    }
}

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
            for (std::size_t i = 0; i < table->columns().size(); ++i) {
                auto value = cursor.value(i);
                if (!value)
                    clean = false;
                agreesWithTextEquals(cursor, i, value);
            }
        }
    }
    return clean;
}

}  // namespace ormis::test
