#include "lookup/parameter_tips.h"

#include <string_view>
#include <variant>

#include "lookup/number_text.h"
#include "lookup/short_source.h"
#include "lookup/transistor_table.h"

namespace ormis::lookup {
namespace {

Result<jet::Value> valueOf(const Recordset& rs, const char* column)
{
    auto field = rs.Fields(column);
    if (!field)
        return field.error();
    return field->Value();
}

std::string textOf(const jet::Value& v)
{
    const auto* text = std::get_if<std::string>(&v);
    return text ? *text : std::string();
}

// As the lines read it: a value shows when it is a text or a number; a Null, an
// empty text or a value no line can show leaves the line without one.
bool shows(const jet::Value& v)
{
    if (const auto* text = std::get_if<std::string>(&v))
        return !text->empty();
    return N(v).has_value();
}

void addLine(std::string& to, const std::string& line)
{
    if (line.empty())
        return;
    to += (to.empty() ? "" : "\n") + line;
}

}  // namespace

Result<Tips> tipsOf(const Recordset& rs)
{
    Tips tips;
    if (rs.Eof() || !rs.HasField(kRemarkColumn) || !rs.HasField(kSourceColumn))
        return tips;

    auto remark = valueOf(rs, kRemarkColumn);
    if (!remark)
        return remark.error();
    auto source = valueOf(rs, kSourceColumn);
    if (!source)
        return source.error();

    std::string about;
    addLine(about, textOf(*remark));
    addLine(about, shortSource(textOf(*source)));

    tips[0] = about;
    for (std::size_t i = 0; i < std::size(kParameterColumns); ++i) {
        auto v = valueOf(rs, kParameterColumns[i]);
        if (!v)
            return v.error();
        std::string tip = shows(*v) ? std::string() : std::string(kNoSourceData);
        addLine(tip, about);
        tips[i + 1] = tip;
    }
    return tips;
}

}  // namespace ormis::lookup
