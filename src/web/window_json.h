// What the page shows, as JSON: the layout once (the package, the dots and the palettes
// from the desktop's element table and palette geometry, in twips), then the state after
// every action (texts, lines, tooltips, dot colours and names, the open palette).
#pragma once

#include "web/json_writer.h"
#include "web/web_window.h"

#include <string>
#include <string_view>

namespace ormis::web {

// The record's structure as the page shows it beside the name: "n-p-n", "p-n-p", or that it is
// not known (no record, or a file without the column).
std::string structureOf(const lookup::Record& record, const PageWords& words);
std::string layoutJson(const WebWindow& window);
std::string stateJson(const WebWindow& window);
// The finder's list for the typed text: [{"name":"КТ3107Б","hasRecord":true}, ...].
std::string offersJson(WebWindow& window, std::string_view typed);

}  // namespace ormis::web
