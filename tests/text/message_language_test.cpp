// The one rule that picks the language for the window, --name, --help and the database
// tool: the locale variables as gettext reads them for messages, and --lang above them.
#include <gtest/gtest.h>

#include "text/message_language.h"

using ormis::text::Language;
using ormis::text::LocaleVariables;

namespace {

constexpr Language ru = Language::Russian;
constexpr Language en = Language::English;

}  // namespace

TEST(MessageLanguage, TheLocaleVariablesAsGettextReadsThem)
{
    struct Case {
        LocaleVariables locale;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language expected;
    };
    const Case cases[] = {
        // No locale, C and POSIX: Russian, and LANGUAGE is not read there.
        {{"", "", "", ""}, ru},
        {{"", "", "", "C"}, ru},
        {{"", "", "", "C.UTF-8"}, ru},
        {{"", "", "", "POSIX"}, ru},
        {{"en", "", "", ""}, ru},
        {{"en", "", "", "C"}, ru},
        {{"de:en", "C.UTF-8", "", "de_DE.UTF-8"}, ru},
        // One language: Russian for Russian, English for English and for every other.
        {{"", "", "", "ru_RU.UTF-8"}, ru},
        {{"", "", "", "ru_UA.UTF-8"}, ru},
        {{"", "", "", "ru"}, ru},
        {{"", "", "", "en_US.UTF-8"}, en},
        {{"", "", "", "de_DE.UTF-8"}, en},
        {{"", "", "", "fr_FR.UTF-8"}, en},
        {{"", "", "", "uk_UA.UTF-8"}, en},
        {{"", "", "", "be_BY@latin"}, en},
        {{"", "", "", "rue_UA.UTF-8"}, en},  // a language whose code merely begins like Russian's
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        {{"", "", "en_GB.UTF-8", "ru_RU.UTF-8"}, en},
        {{"", "ru_RU.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"}, ru},
        {{"", "de_DE.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, en},
        {{"", "", "ru_RU.UTF-8", "de_DE.UTF-8"}, ru},
        {{"", "", "C", "en_US.UTF-8"}, ru},
        // LANGUAGE's list, outside C: the first entry we speak decides; none, then English.
        {{"de:en", "", "", "de_DE.UTF-8"}, en},
        {{"uk:ru", "", "", "uk_UA.UTF-8"}, ru},
        {{"uk:ru:en", "", "", "en_US.UTF-8"}, ru},
        {{"en_GB:ru", "", "", "ru_RU.UTF-8"}, en},
        {{"ru:en", "", "", "en_US.UTF-8"}, ru},
        {{"de", "", "", "ru_RU.UTF-8"}, en},
        {{":de::ru_RU:", "", "", "en_US.UTF-8"}, ru},
        {{":", "", "", "ru_RU.UTF-8"}, ru},  // no entry at all: as if unset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LANGUAGE=" + c.locale.language + " LC_ALL=" + c.locale.lcAll + " LC_MESSAGES=" +
                     c.locale.lcMessages + " LANG=" + c.locale.lang);
        EXPECT_EQ(ormis::text::languageOf(c.locale), c.expected);
    }
}

TEST(MessageLanguage, LangOverridesTheLocale)
{
    const LocaleVariables german{"de:en", "", "", "de_DE.UTF-8"};
    const LocaleVariables russian{"", "", "", "ru_RU.UTF-8"};
    struct Case {
        std::optional<std::string_view> lang;
        LocaleVariables locale;
        std::optional<Language> expected;  // nothing: a wrong --lang
    };
    const Case cases[] = {
        {std::nullopt, german, en}, {std::nullopt, russian, ru}, {"ru", german, ru}, {"en", russian, en},
        {"de", german, std::nullopt}, {"EN", russian, std::nullopt}, {"", russian, std::nullopt},
        {"en_US", russian, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? std::string(*c.lang) : "(no --lang)");
        EXPECT_EQ(ormis::text::languageChosen(c.lang, c.locale), c.expected);
    }
}
