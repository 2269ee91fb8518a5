#include "text/message_language.h"

#include <cstdlib>

namespace ormis::text {
namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isPosix(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale.starts_with("C.") || locale.starts_with("C@") ||
        locale == "POSIX";
}

// "ru_UA.UTF-8@euro" speaks "ru".
std::string_view languagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

std::optional<Language> ourLanguage(std::string_view locale)
{
    const std::string_view part = languagePart(locale);
    if (part == "ru")
        return Language::Russian;
    if (part == "en")
        return Language::English;
    return std::nullopt;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view code)
{
    if (code == "ru")
        return Language::Russian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

LocaleVariables localeOfThisProcess()
{
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

Language languageOf(const LocaleVariables& locale)
{
    const std::string& messages = !locale.lcAll.empty() ? locale.lcAll
        : !locale.lcMessages.empty()                    ? locale.lcMessages
                                                        : locale.lang;
    if (isPosix(messages))
        return Language::Russian;
    std::string_view list = locale.language;
    bool listed = false;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry.empty())
            continue;
        listed = true;
        if (const auto language = ourLanguage(entry))
            return *language;
    }
    if (listed)
        return Language::English;
    return ourLanguage(messages).value_or(Language::English);
}

std::optional<Language> languageChosen(const std::optional<std::string_view>& langOption,
                                       const LocaleVariables& locale)
{
    if (langOption)
        return languageNamed(*langOption);
    return languageOf(locale);
}

}  // namespace ormis::text
