#include "window/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace ormis::window {
namespace {

Language current = Language::Russian;

std::unique_ptr<QTranslator> ourTranslation()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/ormis_en.qm")))
        translator.reset();
    return translator;
}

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

void useLanguage(Language language)
{
    current = language;
    std::unique_ptr<QTranslator> window;
    std::unique_ptr<QTranslator> toolkit;
    if (language == Language::English) {
        window = ourTranslation();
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

QString translated(Language language, const char* context, const char* source)
{
    if (language == Language::English) {
        static const std::unique_ptr<QTranslator> english = ourTranslation();
        if (english) {
            const QString text = english->translate(context, source);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}

}  // namespace ormis::window
