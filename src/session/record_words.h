// The record in words, made here once for every face: the six lines as they are shown, as a
// screen reader says them, and the tooltips of the heading and the lines. A face gives the
// words of its language through Say (each word of the table of quantities and each of the few
// words put around a record, looked up whole); without one they are the design's Russian.
//
//   shown:  "Uke= 25 В", "Ik= —", "Стат.коэфф.перед.(мин(типовой)макс.)= 40(-)240"
//   spoken: "Напряжение коллектор-эмиттер" / "25 вольт", "нет данных", "минимум 40, максимум 240"
//   tips:   "нет данных в источниках\nСправочный лист radiolibrary.ru.\nИсточник: radiolibrary.ru"
#pragma once

#include "lookup/record.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ormis::session {

// The contexts the words are translated in.
inline constexpr char kLinesWords[] = "Lines";
inline constexpr char kSpokenWords[] = "Spoken";
inline constexpr char kTipsWords[] = "Tips";

// A word in the face's language; the context is one of the three above.
using Say = std::function<std::string(const char* context, std::string_view word)>;

// Text2 .. Text7, in that order.
using Lines = std::array<std::string, lookup::kQuantityCount>;
// text1 (the heading), then Text2 .. Text7; an empty text is no tooltip.
using Tips = std::array<std::string, lookup::kQuantityCount + 1>;

inline constexpr char kNotInDatabaseLine[] = "нет в базе данных";
inline constexpr char kNoDataSpoken[] = "нет данных";
inline constexpr char kNoSourceData[] = "нет данных в источниках";
inline constexpr char kNoValueShown[] = "—";

// The lines of a record: label, value and unit; numbers through N; a value no line can show
// as " —" without a unit. For a name the table lacks, "нет в базе данных" and five empty lines.
Lines shownLines(const lookup::Record& record, const Say& say = {});
// The lines for a name the table lacks.
Lines noDataLines(const Say& say = {});

// Line i (0 for Text2 .. 5 for Text7) as a quantity in words.
std::string spokenName(std::size_t i, const Say& say = {});
// What line i shows, said: the value alone, the unit in words, a decimal comma; "нет данных"
// where the line shows no value.
std::string spokenValue(const lookup::Record& record, std::size_t i, const Say& say = {});

// The heading's tooltip (the remark and the sites of the sources), then each line's: the same,
// after "нет данных в источниках" for a line without a value. All empty without notes.
Tips tipsOf(const lookup::Record& record, const Say& say = {});
// What a line's tooltip says of that line alone, for its accessible description: why it is
// empty, if it is. The remark every tooltip repeats belongs to the heading.
std::string lineNote(const lookup::Record& record, std::size_t i, const Say& say = {});

// The short form of a "source" citation: "Источник: " and the one site, or "Источники: " and
// the first sites, the rest summed up as " и др."; empty when the citation names no address.
std::string shortSource(std::string_view source, const Say& say = {});

}  // namespace ormis::session
