// What the page shows, as JSON: the layout once (the package, the dots and the palettes' panels
// from the desktop's element table and palette geometry, in twips), a palette's swatches when
// it first opens, then the state after every action (texts, lines, tooltips, dot colours and
// names, the open palette).
#pragma once

#include "web/json_writer.h"
#include "web/web_window.h"

#include <string>
#include <string_view>

namespace ormis::web {

std::string layoutJson(const WebWindow& window);
// Palette p's swatches (p a palette's index): {"p":p,"swatches":[{"i","colour","name","meaning","spoken","rect"}...]}.
std::string paletteJson(const WebWindow& window, int p);
std::string stateJson(const WebWindow& window);
// The finder's list for the typed text: [{"name":"КТ3107Б","hasRecord":true}, ...].
std::string offersJson(WebWindow& window, std::string_view typed);

}  // namespace ormis::web
