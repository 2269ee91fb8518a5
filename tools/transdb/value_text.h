// Cell text both ways, the same in every locale: numbers with a period and
// in their shortest exact form, text with \t \n \r \\ escapes, NULL as \N.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jet/types.h"

namespace transdb {

// The cell's value for a column of `type`, or nullopt with `why` set (Russian).
// "" and \N are NULL.
std::optional<ormis::jet::Value> parseCell(std::string_view cell, ormis::jet::ColumnType type, std::string& why);

// How dump prints a value.
std::string formatCell(const ormis::jet::Value& value);

std::string escapeText(std::string_view text);
std::string unescapeText(std::string_view cell);

}  // namespace transdb
