// Jet 4 NUMERIC: a sign byte (0x80 negative) and a 128-bit magnitude stored
// as four little-endian 32-bit words, the most significant word first.
#include <algorithm>
#include <array>

#include "jet/error_messages.h"
#include "jet/read/page_reader.h"
#include "jet/read/value_decoders.h"

namespace ormis::jet {

std::optional<Numeric> numericOf(std::span<const std::uint8_t> b, std::uint8_t precision, std::uint8_t scale)
{
    if (b.size() != 17)
        return std::nullopt;
    std::array<std::uint32_t, 4> words;  // most significant first
    for (int i = 0; i < 4; ++i)
        words[i] = loadU32(b.data() + 1 + 4 * i);
    Numeric n;
    n.negative = (b[0] & 0x80) != 0;
    n.precision = precision;
    n.scale = scale;
    // Repeated division by ten of the 128-bit magnitude, collecting digits low first.
    while (std::any_of(words.begin(), words.end(), [](std::uint32_t w) { return w != 0; })) {
        std::uint64_t remainder = 0;
        for (auto& w : words) {
            std::uint64_t current = remainder << 32 | w;
            w = static_cast<std::uint32_t>(current / 10);
            remainder = current % 10;
        }
        n.digits += static_cast<char>('0' + remainder);
    }
    if (n.digits.empty())
        n.digits.push_back('0');
    std::reverse(n.digits.begin(), n.digits.end());
    return n;
}

Result<Value> decodeNumeric(const Column& column, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    auto n = numericOf(b, column.precision, column.scale);
    if (!n)
        return damagedError(c.pages.path(), c.page, c.offset);
    return Value{std::move(*n)};
}

}  // namespace ormis::jet
