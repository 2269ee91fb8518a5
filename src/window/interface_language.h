// The language the window and the command line speak: Russian, as the design has it, or
// English for the many who read English datasheets. The source texts are the Russian ones;
// English comes from the translation compiled into the program (translations/ormis_en.ts).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ormis::window {

enum class Language { Russian, English };

// --lang's value: "ru" or "en"; nothing for any other.
std::optional<Language> languageNamed(std::string_view code);

// The locale variables as gettext reads them for messages.
struct LocaleVariables {
    std::string language;    // LANGUAGE, a colon-separated list
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};
LocaleVariables localeOfThisProcess();

// English when the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is an English one,
// or, unless that locale is C or POSIX, when the first entry of LANGUAGE is; Russian otherwise.
Language languageOf(const LocaleVariables& locale);

// Installs the translations of the language (ours and the toolkit's own words) for the rest
// of the program; a later call replaces them.
void useLanguage(Language language);
// The language last installed; Russian before any.
Language interfaceLanguage();

}  // namespace ormis::window
