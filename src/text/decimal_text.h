// Floating-point numbers as decimal text, the same on every platform and in every locale:
// what std::to_chars writes, for standard libraries that lack its floating-point overloads
// (the one emscripten brings). Always a period, never a locale's comma.
#pragma once

#include <string>

namespace ormis::text {

// As to_chars(v, general, significantDigits), i.e. printf's %.*g in the "C" locale:
// 2.5, 1.234568e+07, 1e-05. significantDigits 1..17; v finite.
std::string generalDecimal(double v, int significantDigits);

// As to_chars(v) without a format: the fewest digits that read back as exactly v, in
// fixed or exponent form, whichever is shorter (fixed on a tie); inf and nan as to_chars
// writes them.
std::string shortestDecimal(float v);
std::string shortestDecimal(double v);

}  // namespace ormis::text
