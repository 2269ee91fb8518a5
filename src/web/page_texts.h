// The page's own words: what only the web page says (its loading and failure messages, the
// finder's label, the language switch, the structure of a record without one). The desktop's
// translation carries them in the context "Page", so the page is translated from the same
// translations/ormis_en.ts as the window; the markers let lupdate find them without Qt.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace ormis::web {

inline constexpr char kPageContext[] = "Page";

inline constexpr char kFinderLabel[] = QT_TRANSLATE_NOOP("Page", "Найти по обозначению (Ctrl+F)");
inline constexpr char kOffersLabel[] = QT_TRANSLATE_NOOP("Page", "Обозначения");
// The desktop's own words, in their contexts, where the page says the same.
inline constexpr char kFinderExample[] = QT_TRANSLATE_NOOP("FindPopup", "КТ3107Б или kt3107b");
inline constexpr char kWindowCaption[] = QT_TRANSLATE_NOOP("Form1", "Ormis (TO-92)  версия 2.0");
inline constexpr char kLoading[] = QT_TRANSLATE_NOOP("Page", "Загрузка…");
inline constexpr char kNoWebAssembly[] = QT_TRANSLATE_NOOP("Page",
    "Этот браузер не выполняет WebAssembly или JavaScript, а без них страница не работает. "
    "Откройте её в браузере, где они включены.");
inline constexpr char kCoreFailed[] = QT_TRANSLATE_NOOP("Page", "Не удалось загрузить ядро страницы. Обновите страницу.");
inline constexpr char kLanguageSwitch[] = QT_TRANSLATE_NOOP("Page", "Язык");
inline constexpr char kClosePalette[] = QT_TRANSLATE_NOOP("Page", "Закрыть");
inline constexpr char kDescription[] = QT_TRANSLATE_NOOP("Page",
    "Цветовая маркировка советских транзисторов в корпусе КТ-26 (TO-92)");
// After a trap in the core: %1 is what the browser says of it.
inline constexpr char kCoreError[] = QT_TRANSLATE_NOOP("Page", "Ошибка ядра: %1. Ядро перезапущено.");
// The window's words for the scheme switched to.
inline constexpr char kSchemeNews[] = QT_TRANSLATE_NOOP("WindowGuide", "Схема: %1");

// The page's words by the name the page reads them under, with their contexts.
struct PageText {
    const char* key;
    const char* context;
    const char* text;
};
inline constexpr PageText kPageTexts[] = {
    {"finderLabel", "Page", kFinderLabel},
    {"offersLabel", "Page", kOffersLabel},
    {"example", "FindPopup", kFinderExample},
    {"caption", "Form1", kWindowCaption},
    {"loading", "Page", kLoading},
    {"noWebAssembly", "Page", kNoWebAssembly},
    {"coreFailed", "Page", kCoreFailed},
    {"languageSwitch", "Page", kLanguageSwitch},
    {"closePalette", "Page", kClosePalette},
    {"description", "Page", kDescription},
    {"coreError", "Page", kCoreError},
    {"schemeNews", "WindowGuide", kSchemeNews},
};

}  // namespace ormis::web
