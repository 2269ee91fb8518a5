// The language the window and the command line speak (the rule that picks it is
// text/message_language.h, shared with the database tool). The source texts are the Russian
// ones; English comes from the translation compiled into the program (translations/ormis_en.ts).
#pragma once

#include "text/message_language.h"

#include <QString>

namespace ormis::window {

using text::Language;
using text::LocaleVariables;
using text::languageNamed;
using text::languageOf;
using text::localeOfThisProcess;

// Installs the translations of the language (ours and the toolkit's own words) for the rest
// of the program; a later call replaces them.
void useLanguage(Language language);
// The language last installed; Russian before any.
Language interfaceLanguage();

// A source text of ours in the language, read from the compiled translation directly: it
// needs no application object, so the command line can speak before one exists.
QString translated(Language language, const char* context, const char* source);

}  // namespace ormis::window
