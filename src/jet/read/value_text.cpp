// Text, Binary, Memo and OLE values.
#include "jet/read/long_value.h"
#include "jet/read/value_decoders.h"

namespace ormis::jet {

Result<Value> decodeText(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    // Decoded where the caller gets it: no string to move or copy on the way.
    Result<Value> result(std::in_place, std::in_place_type<std::string>);
    c.text.decode(b, std::get<std::string>(*result));
    return result;
}

Result<Value> decodeBinary(const Column&, std::span<const std::uint8_t> b, const DecodeContext&)
{
    return Value{Bytes(b.begin(), b.end())};
}

Result<Value> decodeMemo(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    auto bytes = readLongValue(b, c);
    if (!bytes)
        return bytes.error();
    Result<Value> result(std::in_place, std::in_place_type<std::string>);
    c.text.decode(*bytes, std::get<std::string>(*result));
    return result;
}

Result<Value> decodeOle(const Column&, std::span<const std::uint8_t> b, const DecodeContext& c)
{
    auto bytes = readLongValue(b, c);
    if (!bytes)
        return bytes.error();
    return Value{std::move(*bytes)};
}

}  // namespace ormis::jet
