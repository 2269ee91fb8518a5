#include "transdb/tsv_source.h"

#include <charconv>
#include <fstream>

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

bool TsvReader::readLine(std::string& text, std::string& error, bool& ended)
{
    ended = !std::getline(in_, text);
    if (ended)
        return true;
    ++number_;
    if (number_ == 1 && text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    if (text.ends_with('\r'))
        text.pop_back();
    if (const std::string fault = byteFaultOf(text); !fault.empty()) {
        error = where_ + std::to_string(number_) + ": " + fault + ".";
        return false;
    }
    return true;
}

bool TsvReader::open(const std::filesystem::path& path, const std::string& tableName, std::string& error)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "«" + path.string() + "» — папка, а не файл TSV.";
        return false;
    }
    in_.open(path, std::ios::binary);
    if (!in_) {
        error = "Не удалось открыть файл «" + path.string() + "».";
        return false;
    }
    char start[256];
    in_.read(start, sizeof start);
    if (looksLikeUtf16(std::string_view(start, static_cast<std::size_t>(in_.gcount())))) {
        error = "«" + path.string() + "», строка 1: похоже на UTF-16 — сохраните файл в UTF-8.";
        return false;
    }
    in_.clear();
    in_.seekg(0);
    where_ = "«" + path.string() + "», строка ";
    bool ended = false;
    std::string header;
    if (!readLine(header, error, ended))
        return false;
    // A file of blank lines has no header; a blank first line before data is a header at fault.
    bool anything = !ended && !header.empty();
    while (!ended && !anything) {
        if (!readLine(text_, error, ended))
            return false;
        anything = !ended && !text_.empty();
    }
    if (!anything) {
        error = "Файл «" + path.string() + "» пуст: нет строки заголовков.";
        return false;
    }
    definition_ = ormis::jet::TableSpec{};
    definition_.name = tableName;
    std::string why;
    for (const std::string& cell : splitTabs(header)) {
        ormis::jet::ColumnSpec column;
        if (!parseColumnHeader(cell, column, why)) {
            error = where_ + "1: " + why + ".";
            return false;
        }
        definition_.columns.push_back(column);
    }
    // The header's names as the writer will take them: duplicates under its folding, NUL, length.
    if (auto checked = ormis::jet::checkTable(definition_, kSourceCodePage); !checked) {
        error = where_ + "1: " + checked.error().text;
        return false;
    }
    return true;
}

bool TsvReader::next(std::vector<ormis::jet::Value>& row, std::size_t& line, std::string& error)
{
    bool ended = false;
    while (true) {
        if (!readLine(text_, error, ended))
            return false;
        if (ended)
            return false;  // blank lines at the end are no data
        if (!text_.empty())
            break;
        if (!blank_)
            blank_ = number_;
    }
    if (blank_) {
        error = where_ + std::to_string(*blank_) +
            ": пустая строка внутри данных (Null в таблице из одного столбца пишется как \\N).";
        return false;
    }
    line = number_;
    const std::string at = where_ + std::to_string(number_);
    const std::vector<std::string> cells = splitTabs(text_);
    if (cells.size() != definition_.columns.size()) {
        error = at + ": " + std::to_string(cells.size()) + " ячеек вместо " +
            std::to_string(definition_.columns.size()) + ".";
        return false;
    }
    row.clear();
    std::string why;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto value = parseCell(cells[i], definition_.columns[i].type, why);
        if (!value) {
            error = at + ", столбец «" + definition_.columns[i].name + "»: «" + cells[i] + "» — " + why + ".";
            return false;
        }
        row.push_back(std::move(*value));
    }
    return true;
}

bool readTsvSource(const std::filesystem::path& path, const std::string& tableName, TsvTable& table, std::string& error)
{
    TsvReader reader;
    if (!reader.open(path, tableName, error))
        return false;
    table = TsvTable{};
    table.definition = reader.definition();
    std::vector<ormis::jet::Value> row;
    std::size_t line = 0;
    while (reader.next(row, line, error)) {
        table.rows.push_back(row);
        table.lines.push_back(line);
    }
    return error.empty();
}

}  // namespace transdb
