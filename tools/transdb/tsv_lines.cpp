#include "transdb/tsv_lines.h"

#include "text/utf8.h"
#include "transdb/printable.h"

namespace transdb {
std::string byteFaultOf(std::string_view line)
{
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '\0')
            return "байт NUL (\\x00) недопустим: читатели файла понимают его по-разному";
        const auto c = ormis::text::codePointAt(line, i);
        if (!c)
            return "байт " + printable(line.substr(i, 1)) + " — текст не в кодировке UTF-8";
        i += c->length;
    }
    return {};
}

bool looksLikeUtf16(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return true;
    const std::size_t n = std::min<std::size_t>(text.size(), 256) & ~std::size_t{1};
    if (n < 2)
        return false;
    bool evenZero = true;
    bool oddZero = true;
    for (std::size_t i = 0; i < n; i += 2) {
        evenZero = evenZero && text[i] == '\0';
        oddZero = oddZero && text[i + 1] == '\0';
    }
    return evenZero != oddZero;
}

bool sourceLines(std::string_view text, std::vector<SourceLine>& lines, std::string& why)
{
    if (looksLikeUtf16(text)) {
        why = "строка 1: похоже на UTF-16 — сохраните файл в UTF-8";
        return false;
    }
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    lines.clear();
    for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (const std::string fault = byteFaultOf(line); !fault.empty()) {
            why = "строка " + std::to_string(number) + ": " + fault;
            return false;
        }
        lines.push_back({number, line});
    }
    while (!lines.empty() && lines.back().text.empty())
        lines.pop_back();
    return true;
}

}  // namespace transdb
