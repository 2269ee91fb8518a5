#include "lookup/spoken_lines.h"

#include "lookup/parameter_tips.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ormis::lookup {
namespace {

struct SpokenLine {
    std::string_view quantity;
    std::string_view unit;       // as the line shows it, with its blank
    std::string_view unitWords;  // as it is said
};

constexpr std::array<SpokenLine, 6> kSpokenLines{{
    {"Напряжение коллектор-эмиттер", " В", "вольт"},
    {"Импульсный ток коллектора", " мА", "миллиампер"},
    {"Постоянный ток коллектора", " мА", "миллиампер"},
    {"Граничная частота", " МГц", "мегагерц"},
    {"Рассеиваемая мощность", " мВт", "милливатт"},
    {"Статический коэффициент передачи тока", "", ""},
}};

constexpr std::string_view kNoValueShown = "—";
constexpr std::string_view kMissingPart = "-";

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Russian reads a decimal comma as a fraction; a period would be spoken as a word.
std::string withDecimalComma(std::string_view number)
{
    std::string out(number);
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

// "40(120)240" with "-" for a part no source gives.
std::string spokenBeta(std::string_view value)
{
    const auto open = value.find('(');
    const auto close = value.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return withDecimalComma(value);
    const std::pair<std::string_view, std::string_view> parts[] = {
        {"минимум ", trimmed(value.substr(0, open))},
        {"типовое ", trimmed(value.substr(open + 1, close - open - 1))},
        {"максимум ", trimmed(value.substr(close + 1))},
    };
    std::string out;
    for (const auto& [word, part] : parts) {
        if (part.empty() || part == kMissingPart)
            continue;
        out.append(out.empty() ? "" : ", ").append(word).append(withDecimalComma(part));
    }
    return out.empty() ? std::string(kNoDataSpoken) : out;
}

}  // namespace

std::string lineQuantity(std::size_t i)
{
    return i < kSpokenLines.size() ? std::string(kSpokenLines[i].quantity) : std::string();
}

std::string spokenLineValue(std::size_t i, const std::string& line)
{
    const auto equals = line.find('=');
    if (equals == std::string::npos || i >= kSpokenLines.size())
        return line.empty() ? std::string(kNoDataSpoken) : line;
    std::string_view value = trimmed(std::string_view(line).substr(equals + 1));
    if (value.empty() || value == kNoValueShown)
        return kNoDataSpoken;
    const SpokenLine& spoken = kSpokenLines[i];
    if (spoken.unit.empty())
        return spokenBeta(value);
    if (value.ends_with(trimmed(spoken.unit)))
        return withDecimalComma(trimmed(value.substr(0, value.size() - trimmed(spoken.unit).size()))) + " " +
            std::string(spoken.unitWords);
    return withDecimalComma(value);
}

std::string lineNote(const std::string& tip)
{
    return std::string_view(tip).starts_with(kNoSourceData) ? std::string(kNoSourceData) : std::string();
}

}  // namespace ormis::lookup
