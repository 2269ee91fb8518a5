// Column types and cell values as the engine hands them to its callers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ormis::jet {

// Which engine version wrote a file.
enum class JetVersion { Jet3, Jet4, Ace };

// The type byte of a column descriptor (docs/jet-format.md, "Column descriptor").
// Each has its row in the type table (jet/column_types.cpp), which does not
// build without it.
enum class ColumnType : std::uint8_t {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
    Guid = 0x0F,
    Numeric = 0x10,  // Jet 4 and later only
};

// The type as Access names it in Russian, for messages: "текстовый", "MEMO", ...
// (the title in its row of jet/column_types.h).
std::string typeTitle(ColumnType type);

struct Null {
    friend bool operator==(Null, Null) = default;
};

// Money is a 64-bit count of ten-thousandths.
struct Currency {
    std::int64_t tenThousandths = 0;
    friend bool operator==(Currency, Currency) = default;
};

// Days since 1899-12-30; the fraction is the time of day.
struct DateTime {
    double days = 0;
    friend bool operator==(DateTime, DateTime) = default;
};

struct Guid {
    std::array<std::uint8_t, 16> bytes{};
    friend bool operator==(const Guid&, const Guid&) = default;
};

// Jet 4 NUMERIC: a sign, a scale and a 96-bit magnitude kept as its decimal digits.
struct Numeric {
    bool negative = false;
    std::uint8_t precision = 0;
    std::uint8_t scale = 0;
    std::string digits;  // magnitude without a point, no leading zeros ("0" for zero)
    friend bool operator==(const Numeric&, const Numeric&) = default;
};

using Bytes = std::vector<std::uint8_t>;

// Text and Memo values are UTF-8; Binary and OLE values are raw bytes.
using Value = std::variant<Null, bool, std::uint8_t, std::int16_t, std::int32_t, Currency, float, double, DateTime,
                           std::string, Bytes, Guid, Numeric>;

inline bool isNull(const Value& v) { return std::holds_alternative<Null>(v); }

}  // namespace ormis::jet
