#include "lookup/parameter_lines.h"

#include <variant>

#include "lookup/number_text.h"
#include "lookup/transistor_table.h"

namespace ormis::lookup {
namespace {

struct NumberLine {
    const char* label;
    const char* column;
    const char* unit;
};

constexpr NumberLine kNumberLines[] = {
    {"Uke=", kUkeColumn, " В"},   {"Ik_имп=", kIkmaxColumn, " мА"}, {"Ik=", kIkColumn, " мА"},
    {"Fгр=", kFgrColumn, " МГц"}, {"Pрасс=", kPrassColumn, " мВт"},
};
constexpr char kBetaLabel[] = "Стат.коэфф.перед.(мин(типовой)макс.)= ";  // ends with its blank
constexpr char kNoValue[] = "—";

Result<jet::Value> valueOf(const Recordset& rs, const char* column)
{
    auto field = rs.Fields(column);
    if (!field)
        return field.error();
    return field->Value();
}

std::string numberLine(const NumberLine& line, const jet::Value& v)
{
    std::string out = line.label;
    if (const auto* text = std::get_if<std::string>(&v))
        return out + *text + line.unit;
    if (auto number = N(v))
        return out + *number + line.unit;
    return out + " " + kNoValue;
}

std::string betaLine(const jet::Value& v)
{
    std::string out = kBetaLabel;
    if (const auto* text = std::get_if<std::string>(&v))
        return out + *text;
    // Stored as a number: its digits as they stand, without the sign place.
    if (auto number = N(v))
        return out + (number->front() == ' ' ? number->substr(1) : *number);
    return out + kNoValue;
}

}  // namespace

Result<Lines> linesOf(const Recordset& rs)
{
    Lines lines;
    for (std::size_t i = 0; i < std::size(kNumberLines); ++i) {
        auto v = valueOf(rs, kNumberLines[i].column);
        if (!v)
            return v.error();
        lines[i] = numberLine(kNumberLines[i], *v);
    }
    auto beta = valueOf(rs, kBetaColumn);
    if (!beta)
        return beta.error();
    lines[5] = betaLine(*beta);
    return lines;
}

Lines noDataLines() { return {"нет в базе данных", "", "", "", "", ""}; }

Lines damagedTableLines(const CountMismatch& mismatch)
{
    return {kDamagedFile,
            "записей прочитано: " + std::to_string(mismatch.found),
            "записей по описанию таблицы: " + std::to_string(mismatch.recorded),
            "",
            "",
            ""};
}

}  // namespace ormis::lookup
