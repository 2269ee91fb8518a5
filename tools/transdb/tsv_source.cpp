#include "transdb/tsv_source.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "transdb/tsv_lines.h"
#include "transdb/value_text.h"

namespace transdb {

using ormis::jet::ColumnType;

namespace {

std::vector<std::string> splitTabs(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

struct TypeName {
    const char* name;
    ColumnType type;
};

constexpr TypeName kTypes[] = {
    {"text", ColumnType::Text},       {"memo", ColumnType::Memo},       {"byte", ColumnType::Byte},
    {"integer", ColumnType::Integer}, {"long", ColumnType::Long},       {"single", ColumnType::Single},
    {"double", ColumnType::Double},   {"boolean", ColumnType::Boolean},
};

}  // namespace

std::string columnTypeText(ColumnType type, unsigned length)
{
    for (const TypeName& t : kTypes) {
        if (t.type == type)
            return type == ColumnType::Text ? "text(" + std::to_string(length) + ")" : t.name;
    }
    switch (type) {
    case ColumnType::Currency: return "currency";
    case ColumnType::DateTime: return "datetime";
    case ColumnType::Binary: return "binary(" + std::to_string(length) + ")";
    case ColumnType::Ole: return "ole";
    case ColumnType::Guid: return "guid";
    case ColumnType::Numeric: return "numeric";
    default: return "type" + std::to_string(static_cast<int>(type));
    }
}

bool parseColumnHeader(const std::string& cell, ormis::jet::ColumnSpec& column, std::string& why)
{
    const std::size_t colon = cell.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        why = "заголовок «" + cell + "» должен иметь вид имя:тип";
        return false;
    }
    // Named as dump writes names: with \\ \\t \\n \\r escapes.
    column.name = unescapeText(std::string_view(cell).substr(0, colon));
    std::string type = cell.substr(colon + 1);
    column.textLength = 255;
    if (type.rfind("text(", 0) == 0 && type.size() > 6 && type.back() == ')') {
        const std::string digits = type.substr(5, type.size() - 6);
        unsigned n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > 255) {
            why = "в заголовке «" + cell + "» размер текста должен быть от 1 до 255";
            return false;
        }
        column.textLength = static_cast<std::uint16_t>(n);
        type = "text";
    }
    for (const TypeName& t : kTypes) {
        if (type == t.name) {
            column.type = t.type;
            return true;
        }
    }
    why = "в заголовке «" + cell +
        "» неизвестный тип; допустимы text, text(n), memo, byte, integer, long, single, double, boolean";
    return false;
}

bool readTsvSource(const std::filesystem::path& path, const std::string& tableName, TsvTable& table, std::string& error)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "«" + path.string() + "» — папка, а не файл TSV.";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Не удалось открыть файл «" + path.string() + "».";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    std::vector<SourceLine> lines;
    std::string why;
    if (!sourceLines(text, lines, why)) {
        error = "«" + path.string() + "», " + why + ".";
        return false;
    }
    if (lines.empty()) {
        error = "Файл «" + path.string() + "» пуст: нет строки заголовков.";
        return false;
    }

    const std::string where = "«" + path.string() + "», строка ";
    table = TsvTable{};
    table.definition.name = tableName;
    for (const std::string& cell : splitTabs(lines.front().text)) {
        ormis::jet::ColumnSpec column;
        if (!parseColumnHeader(cell, column, why)) {
            error = where + "1: " + why + ".";
            return false;
        }
        table.definition.columns.push_back(column);
    }
    // The header's names as the writer will take them: duplicates under its folding, NUL, length.
    if (auto checked = ormis::jet::checkTable(table.definition, kSourceCodePage); !checked) {
        error = where + "1: " + checked.error().text;
        return false;
    }

    for (std::size_t k = 1; k < lines.size(); ++k) {
        const SourceLine& line = lines[k];
        const std::string at = where + std::to_string(line.number);
        if (line.text.empty()) {
            error = at + ": пустая строка внутри данных (Null в таблице из одного столбца пишется как \\N).";
            return false;
        }
        const std::vector<std::string> cells = splitTabs(line.text);
        if (cells.size() != table.definition.columns.size()) {
            error = at + ": " + std::to_string(cells.size()) + " ячеек вместо " +
                std::to_string(table.definition.columns.size()) + ".";
            return false;
        }
        std::vector<ormis::jet::Value> row;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto value = parseCell(cells[i], table.definition.columns[i].type, why);
            if (!value) {
                error = at + ", столбец «" + table.definition.columns[i].name + "»: «" + cells[i] + "» — " + why + ".";
                return false;
            }
            row.push_back(std::move(*value));
        }
        table.rows.push_back(std::move(row));
        table.lines.push_back(line.number);
    }
    return true;
}

}  // namespace transdb
