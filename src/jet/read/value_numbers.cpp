// Fixed-size numbers, dates and GUIDs: little-endian, exactly their size.
#include <cstring>

#include "jet/error_messages.h"
#include "jet/read/page_reader.h"
#include "jet/read/value_decoders.h"

namespace ormis::jet {
namespace {

Result<Value> wrongSize(const DecodeContext& c) { return damagedError(c.pages.path(), c.page, c.offset); }

// std::bit_cast, which emscripten's standard library lacks.
template <class To, class From> To bitsAs(From bits)
{
    static_assert(sizeof(To) == sizeof(From));
    To value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint64_t loadU64(const std::uint8_t* p) { return std::uint64_t{loadU32(p)} | std::uint64_t{loadU32(p + 4)} << 32; }

}  // namespace

Result<Value> decodeByte(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 1)
        return wrongSize(c);
    return Value{b[0]};
}

Result<Value> decodeInteger(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 2)
        return wrongSize(c);
    return Value{static_cast<std::int16_t>(loadU16(b.data()))};
}

Result<Value> decodeLong(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 4)
        return wrongSize(c);
    return Value{static_cast<std::int32_t>(loadU32(b.data()))};
}

Result<Value> decodeCurrency(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 8)
        return wrongSize(c);
    return Value{Currency{static_cast<std::int64_t>(loadU64(b.data()))}};
}

Result<Value> decodeSingle(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 4)
        return wrongSize(c);
    return Value{bitsAs<float>(loadU32(b.data()))};
}

Result<Value> decodeDouble(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 8)
        return wrongSize(c);
    return Value{bitsAs<double>(loadU64(b.data()))};
}

Result<Value> decodeDateTime(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 8)
        return wrongSize(c);
    return Value{DateTime{bitsAs<double>(loadU64(b.data()))}};
}

Result<Value> decodeGuid(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    if (b.size() != 16)
        return wrongSize(c);
    Guid g;
    std::memcpy(g.bytes.data(), b.data(), 16);
    return Value{g};
}

}  // namespace ormis::jet
