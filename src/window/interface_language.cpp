#include "window/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace ormis::window {
namespace {

Language current = Language::Russian;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isEnglish(std::string_view locale) { return locale.starts_with("en"); }

bool isPosix(std::string_view locale) { return locale == "C" || locale.starts_with("C.") || locale == "POSIX"; }

// The translators live as long as the program; replaced, the old ones are removed first.
std::unique_ptr<QTranslator>& ours()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& toolkits()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void install(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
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
    // As gettext does: in the C locale LANGUAGE is not read.
    if (!messages.empty() && !isPosix(messages) && !locale.language.empty())
        return isEnglish(locale.language) ? Language::English : Language::Russian;
    return isEnglish(messages) ? Language::English : Language::Russian;
}

void useLanguage(Language language)
{
    current = language;
    std::unique_ptr<QTranslator> window;
    std::unique_ptr<QTranslator> toolkit;
    if (language == Language::English) {
        window = std::make_unique<QTranslator>();
        if (!window->load(QStringLiteral(":/i18n/ormis_en.qm")))
            window.reset();
    } else {
        // The toolkit's own words (message-box buttons, the text boxes' context menu) in
        // Russian too, like everything else the window says; without them they stay English.
        toolkit = std::make_unique<QTranslator>();
        if (!toolkit->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            toolkit.reset();
    }
    install(ours(), std::move(window));
    install(toolkits(), std::move(toolkit));
}

Language interfaceLanguage() { return current; }

}  // namespace ormis::window
