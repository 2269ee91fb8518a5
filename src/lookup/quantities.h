// The six quantities of a record, each once: its column, the label and unit of its line, and
// the words a screen reader says for it. Everything that shows, speaks or reads a quantity
// takes it from this table; a new quantity is one row here (and its translations).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ormis::lookup {

enum class QuantityId { Uke, Ikmax, Ik, Fgr, Prass, Beta };

// What a column must hold for the window to show it as it means to.
enum class ColumnKind { Text, Number };

struct Quantity {
    QuantityId id;
    std::string_view column;
    ColumnKind kind;
    std::string_view label;       // the line's start, "Uke="; a text's label ends with its blank
    std::string_view unit;        // after the value, with its blank: " В"; none for a text
    std::string_view spokenName;  // the line as a screen reader names it
    std::string_view spokenUnit;  // the unit as it is said
};

// The lines Text2 .. Text7, in that order. In "Fгр=" and "Pрасс=" the first letter is Latin,
// in "Ik_имп=" "Ik" is; the units are Cyrillic.
inline constexpr std::array<Quantity, 6> kQuantities{{
    {QuantityId::Uke, "Uke", ColumnKind::Number, "Uke=", " В", "Напряжение коллектор-эмиттер", "вольт"},
    {QuantityId::Ikmax, "Ikmax", ColumnKind::Number, "Ik_имп=", " мА", "Импульсный ток коллектора", "миллиампер"},
    {QuantityId::Ik, "Ik", ColumnKind::Number, "Ik=", " мА", "Постоянный ток коллектора", "миллиампер"},
    {QuantityId::Fgr, "Fgr", ColumnKind::Number, "Fгр=", " МГц", "Граничная частота", "мегагерц"},
    {QuantityId::Prass, "Prass", ColumnKind::Number, "Pрасс=", " мВт", "Рассеиваемая мощность", "милливатт"},
    {QuantityId::Beta, "beta", ColumnKind::Text, "Стат.коэфф.перед.(мин(типовой)макс.)= ", "",
     "Статический коэффициент передачи тока", ""},
}};

inline constexpr std::size_t kQuantityCount = kQuantities.size();

constexpr const Quantity& quantity(QuantityId id) { return kQuantities[static_cast<std::size_t>(id)]; }

static_assert([] {
    for (std::size_t i = 0; i < kQuantities.size(); ++i)
        if (static_cast<std::size_t>(kQuantities[i].id) != i)
            return false;
    return true;
}(), "a quantity's row is found by its id");

}  // namespace ormis::lookup
