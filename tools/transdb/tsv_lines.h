// The lines of a TSV source before any cell is read: the encoding checked
// (UTF-8, no NUL), a UTF-8 byte-order mark and each line's CR dropped, and
// blank lines at the end of the file ignored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace transdb {

struct SourceLine {
    std::size_t number;  // from 1
    std::string_view text;
};

// The lines of `text`, or false with `why` set to a Russian message that
// starts with "строка N: " when one line is at fault.
bool sourceLines(std::string_view text, std::vector<SourceLine>& lines, std::string& why);

// What is wrong with one line's bytes (a NUL, a byte that is not UTF-8), or empty.
std::string byteFaultOf(std::string_view line);

// A byte-order mark of UTF-16, or a zero in every other byte of the start.
bool looksLikeUtf16(std::string_view text);

}  // namespace transdb
