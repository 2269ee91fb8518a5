// What the user is told of an engine error, in the interface language: the engine's number,
// its text, the column or file concerned, and every place a file not found was looked for.
#pragma once

#include "jet/error.h"
#include "lookup/database_search.h"

#include <string>

namespace ormis::app {

std::string databaseErrorText(const jet::JetError& error, const lookup::DatabaseChoice& choice);

}  // namespace ormis::app
