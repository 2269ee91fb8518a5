// The finder's words, shared by the desktop popup and the web page. The desktop translates
// them in the contexts the markers name; the markers let lupdate find them without this
// header needing Qt (the definition below is Qt's own, token for token).
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace ormis::window {

inline constexpr char kMarkingLineTip[] =
    QT_TRANSLATE_NOOP("FindByName", "Обозначение по цвету точек. Ctrl+F или F3 — найти транзистор по обозначению");
inline constexpr char kNoSuchNameMessage[] =
    QT_TRANSLATE_NOOP("FindPopup", "Такого обозначения нет в цветовой маркировке КТ-26");
inline constexpr char kSeveralNamesMessage[] =
    QT_TRANSLATE_NOOP("FindPopup", "Подходит несколько обозначений: выберите одно из списка");
inline constexpr char kFinderKeysHint[] = QT_TRANSLATE_NOOP("FindPopup", "Enter — показать, Esc — закрыть");
inline constexpr char kHasRecordMark[] = QT_TRANSLATE_NOOP("FindPopup", "есть в базе");

}  // namespace ormis::window
