// The finder's words, shared by the desktop popup and the web page.
#pragma once

namespace ormis::window {

inline constexpr char kMarkingLineTip[] = "Обозначение по цвету точек. Ctrl+F или F3 — найти транзистор по обозначению";
inline constexpr char kNoSuchNameMessage[] = "Такого обозначения нет в цветовой маркировке КТ-26";
inline constexpr char kSeveralNamesMessage[] = "Подходит несколько обозначений: выберите одно из списка";
inline constexpr char kFinderKeysHint[] = "Enter — показать, Esc — закрыть";
inline constexpr char kHasRecordMark[] = "есть в базе";

}  // namespace ormis::window
