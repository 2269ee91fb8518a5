// ormis --name NAME: what the window would show for a name, as plain UTF-8 lines for a
// terminal or a script, without a window or a display:
//
//   КТ3107Б                    the name as the marking composes it
//   Схема: 4-точки             the scheme whose dots compose it
//   Тип: голубой               the colour of the type dot
//   Группа: жёлтый             the colour of the group-letter dot
//   Uke= 45 В                  the six parameter lines, as in the window
//   ...
//
// The name is read as the finder reads it: Cyrillic or datasheet Latin ("kt3107b"), blanks
// and case aside, but it must be a whole name.
#pragma once

#include "lookup/database_search.h"

#include <ostream>
#include <string_view>

namespace ormis::app {

inline constexpr int kNameShown = 0;
inline constexpr int kNoSuchName = 1;         // no marking composes the name; the finder's message on err
inline constexpr int kNameDatabaseError = 2;  // the engine's report on err

int printNameReport(std::string_view typed, const lookup::DatabaseChoice& database, std::ostream& out,
                    std::ostream& err);

}  // namespace ormis::app
