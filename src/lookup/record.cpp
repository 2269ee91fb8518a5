#include "lookup/record.h"

#include "lookup/number_text.h"
#include "lookup/transistor_table.h"

#include <utility>

namespace ormis::lookup {
namespace {

Result<jet::Value> valueOf(const Recordset& rs, std::string_view column)
{
    auto field = rs.Fields(column);
    if (!field)
        return field.error();
    return field->Value();
}

Amount amountOf(jet::Value v)
{
    if (auto* text = std::get_if<std::string>(&v))
        return std::move(*text);
    if (N(v))
        return Number{std::move(v)};
    return NoValue{};
}

std::string textOf(const jet::Value& v)
{
    const auto* text = std::get_if<std::string>(&v);
    return text ? *text : std::string();
}

}  // namespace

Result<Quantities> quantitiesOf(const Recordset& rs)
{
    Quantities out;
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        auto v = valueOf(rs, kQuantities[i].column);
        if (!v)
            return v.error();
        out[i] = {kQuantities[i].id, amountOf(std::move(*v)), kQuantities[i].unit};
    }
    return out;
}

Result<Notes> tipsOf(const Recordset& rs)
{
    Notes notes;
    if (rs.Eof() || !rs.HasField(kRemarkColumn) || !rs.HasField(kSourceColumn))
        return notes;
    auto remark = valueOf(rs, kRemarkColumn);
    if (!remark)
        return remark.error();
    auto source = valueOf(rs, kSourceColumn);
    if (!source)
        return source.error();
    notes.present = true;
    notes.remark = textOf(*remark);
    notes.source = textOf(*source);
    if (rs.HasField(kStructureColumn)) {
        auto structure = valueOf(rs, kStructureColumn);
        if (!structure)
            return structure.error();
        notes.structure = textOf(*structure);
    }
    return notes;
}

bool hasValue(const Amount& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return !text->empty();
    return std::holds_alternative<Number>(value);
}

Record recordNotFound(std::optional<CountMismatch> damaged)
{
    Record record;
    record.damaged = std::move(damaged);
    for (std::size_t i = 0; i < kQuantityCount; ++i)
        record.quantities[i] = {kQuantities[i].id, NoValue{}, kQuantities[i].unit};
    return record;
}

}  // namespace ormis::lookup
