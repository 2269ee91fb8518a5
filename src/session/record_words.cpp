#include "session/record_words.h"

#include "lookup/number_text.h"
#include "lookup/short_source.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace ormis::session {
namespace {

std::string word(const Say& say, const char* context, std::string_view w)
{
    return say ? say(context, w) : std::string(w);
}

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

constexpr std::string_view kMissingPart = "-";

// "40(120)240" with "-" for a part no source gives.
std::string spokenBeta(std::string_view value, const Say& say)
{
    const auto open = value.find('(');
    const auto close = value.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return withDecimalComma(value);
    const std::pair<std::string_view, std::string_view> parts[] = {
        {"минимум", trimmed(value.substr(0, open))},
        {"типовое", trimmed(value.substr(open + 1, close - open - 1))},
        {"максимум", trimmed(value.substr(close + 1))},
    };
    std::string out;
    for (const auto& [w, part] : parts) {
        if (part.empty() || part == kMissingPart)
            continue;
        out.append(out.empty() ? "" : ", ").append(word(say, kSpokenWords, w)).append(" ").append(withDecimalComma(part));
    }
    return out.empty() ? word(say, kSpokenWords, kNoDataSpoken) : out;
}

// N's digits; a text quantity stands without the blank N keeps for the sign.
std::string digitsOf(const lookup::Number& number, bool signPlace)
{
    std::string digits = lookup::N(number.stored).value_or(std::string());
    if (!signPlace && !digits.empty() && digits.front() == ' ')
        digits.erase(0, 1);
    return digits;
}

void addLine(std::string& to, const std::string& line)
{
    if (line.empty())
        return;
    to += (to.empty() ? "" : "\n") + line;
}

}  // namespace

Lines noDataLines(const Say& say) { return {word(say, kLinesWords, kNotInDatabaseLine), "", "", "", "", ""}; }

Lines damagedLines(const lookup::CountMismatch& counts, const Say& say)
{
    return {word(say, kLinesWords, kDamagedFileLine),
            word(say, kLinesWords, kRecordsReadLabel) + std::to_string(counts.found),
            word(say, kLinesWords, kRecordsDefinedLabel) + std::to_string(counts.recorded),
            "",
            "",
            ""};
}

Lines shownLines(const lookup::Record& record, const Say& say)
{
    if (!record.found)
        return record.damaged ? damagedLines(*record.damaged, say) : noDataLines(say);
    Lines lines;
    for (std::size_t i = 0; i < lookup::kQuantityCount; ++i) {
        const lookup::Quantity& q = lookup::kQuantities[i];
        const lookup::Amount& value = record.quantities[i].value;
        const bool number = q.kind == lookup::ColumnKind::Number;
        std::string line = word(say, kLinesWords, q.label);
        const std::string unit = q.unit.empty() ? std::string() : word(say, kLinesWords, q.unit);
        if (const auto* text = std::get_if<std::string>(&value))
            line += *text + unit;
        else if (const auto* n = std::get_if<lookup::Number>(&value))
            line += digitsOf(*n, number) + unit;
        else
            line += number ? std::string(" ") + kNoValueShown : std::string(kNoValueShown);
        lines[i] = std::move(line);
    }
    return lines;
}

std::string spokenName(std::size_t i, const Say& say)
{
    return i < lookup::kQuantityCount ? word(say, kSpokenWords, lookup::kQuantities[i].spokenName) : std::string();
}

std::string spokenValue(const lookup::Record& record, std::size_t i, const Say& say)
{
    if (i >= lookup::kQuantityCount)
        return {};
    if (!record.found && record.damaged) {
        if (i == 0)
            return word(say, kSpokenWords, kDamagedFileLine);
        const std::string line = damagedLines(*record.damaged, say)[i];
        return line.empty() ? word(say, kSpokenWords, kNoDataSpoken) : line;
    }
    if (!record.found)
        return i == 0 ? word(say, kSpokenWords, kNotInDatabaseLine) : word(say, kSpokenWords, kNoDataSpoken);
    const lookup::Quantity& q = lookup::kQuantities[i];
    const lookup::Amount& amount = record.quantities[i].value;
    std::string value;
    if (const auto* text = std::get_if<std::string>(&amount))
        value = std::string(trimmed(*text));
    else if (const auto* n = std::get_if<lookup::Number>(&amount))
        value = std::string(trimmed(digitsOf(*n, false)));
    if (value.empty() || value == kNoValueShown)
        return word(say, kSpokenWords, kNoDataSpoken);
    if (q.kind == lookup::ColumnKind::Text)
        return spokenBeta(value, say);
    return withDecimalComma(value) + " " + word(say, kSpokenWords, q.spokenUnit);
}

std::string structureText(const lookup::Record& record, const Say& say)
{
    const std::string_view structure = record.found ? trimmed(record.notes.structure) : std::string_view();
    if (structure.empty())
        return word(say, kLinesWords, kStructureUnknown);
    return word(say, kLinesWords, kStructureWord) + std::string(structure);
}

std::string shortSource(std::string_view source, const Say& say)
{
    const auto sites = lookup::sourceSites(source);
    if (sites.empty())
        return {};
    std::string out = word(say, kTipsWords, sites.size() == 1 ? "Источник: " : "Источники: ");
    for (std::size_t i = 0; i < sites.size() && i < lookup::kShortSourceSites; ++i)
        out += (i == 0 ? "" : ", ") + sites[i];
    if (sites.size() > lookup::kShortSourceSites)
        out += word(say, kTipsWords, " и др.");
    return out;
}

Tips tipsOf(const lookup::Record& record, const Say& say)
{
    Tips tips;
    if (!record.found || !record.notes.present)
        return tips;
    std::string about;
    addLine(about, record.notes.remark);
    addLine(about, shortSource(record.notes.source, say));
    tips[0] = about;
    for (std::size_t i = 0; i < lookup::kQuantityCount; ++i) {
        std::string tip = lineNote(record, i, say);
        addLine(tip, about);
        tips[i + 1] = tip;
    }
    return tips;
}

std::string lineNote(const lookup::Record& record, std::size_t i, const Say& say)
{
    if (!record.found || !record.notes.present || i >= lookup::kQuantityCount ||
        lookup::hasValue(record.quantities[i].value))
        return {};
    return word(say, kTipsWords, kNoSourceData);
}

}  // namespace ormis::session
