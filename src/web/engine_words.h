// The engine's messages in English for the page, as the desktop's English window words them,
// from the same translation (its context "Engine"): the engine writes its texts in Russian.
#pragma once

#include "lookup/error_report.h"

#include <string>
#include <string_view>

namespace ormis::web {

// The engine's Russian text in English: the translation whose source, with the engine's
// words in its places (%1, %2, ...), is the text; a text the translation lacks stays as it is.
std::string englishEngineText(std::string_view said);

// The report's own words ("Ошибка", "Поле", "Файл", ...) in English.
lookup::ReportWords englishReportWords();

}  // namespace ormis::web
