// The language the program speaks to a person: Russian, the design's own, or English for
// everyone else. One rule for the window, the command line, the database tool and the web
// page, read from the locale variables as gettext reads them for messages; --lang overrides.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ormis::text {

enum class Language { Russian, English };

// --lang's value: "ru" or "en"; nothing for any other.
std::optional<Language> languageNamed(std::string_view code);

// The locale variables that choose the messages' language.
struct LocaleVariables {
    std::string language;    // LANGUAGE, a colon-separated list of preferences
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};
LocaleVariables localeOfThisProcess();

// The messages locale is LC_ALL, else LC_MESSAGES, else LANG (an empty variable counts as
// unset). Unset, C or POSIX: Russian, and LANGUAGE is not read (as gettext ignores it there).
// Otherwise LANGUAGE's entries are taken in turn and the first Russian or English one decides;
// a list with neither, like a locale of any other language, gets English. Without LANGUAGE
// the messages locale decides: Russian for Russian, English for every other language.
Language languageOf(const LocaleVariables& locale);

// --lang when given (nothing when its value is neither ru nor en: a wrong call), else the
// locale's language.
std::optional<Language> languageChosen(const std::optional<std::string_view>& langOption,
                                       const LocaleVariables& locale);

}  // namespace ormis::text
