#include "jet/write/jet3_writer_memo.h"

#include <algorithm>
#include <optional>

namespace ormis::jet::jet3 {
namespace {

std::string memoHeader(std::size_t length, std::uint8_t kind, std::uint32_t pointer)
{
    std::string h(memo::kHeaderLength, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(h.data());
    b[0] = static_cast<std::uint8_t>(length);
    b[1] = static_cast<std::uint8_t>(length >> 8);
    b[2] = static_cast<std::uint8_t>(length >> 16);
    b[3] = kind;
    put32(b + 4, pointer);
    return h;
}

// Stores the bytes on LVAL pages and returns the memo header pointing at them.
std::string storeLongValue(const std::string& bytes, DataPageWriter& longValues)
{
    if (bytes.size() <= kMaxRowLength)
        return memoHeader(bytes.size(), memo::kOnePage, longValues.add(bytes));

    // Each piece names the next one, so the chain is stored from its end.
    constexpr std::size_t kPiece = kMaxRowLength - 4;
    const std::size_t pieces = (bytes.size() + kPiece - 1) / kPiece;
    std::uint32_t next = 0;
    for (std::size_t k = pieces; k-- > 0;) {
        std::string row(4, '\0');
        put32(reinterpret_cast<std::uint8_t*>(row.data()), next);
        row.append(bytes, k * kPiece, kPiece);
        next = longValues.add(row);
    }
    return memoHeader(bytes.size(), memo::kChain, next);
}

}  // namespace

Result<std::string> packRowWithMemos(const RowShape& shape, EncodedRow row, DataPageWriter& longValues,
                                     const std::string& record)
{
    std::vector<std::string> text(row.cells.var.size());
    for (std::size_t slot : row.memoSlots)
        text[slot] = std::move(row.cells.var[slot]);

    std::vector<std::size_t> inlined = row.memoSlots;
    std::vector<std::size_t> moved;
    for (;;) {
        RowCells trial = row.cells;
        for (std::size_t slot : inlined)
            trial.var[slot] = memoHeader(text[slot].size(), memo::kInline, 0) + text[slot];
        for (std::size_t slot : moved)
            trial.var[slot] = memoHeader(text[slot].size(), memo::kOnePage, 0);  // same size as the real one
        const std::optional<std::string> packed = packRow(shape, trial);
        if (packed && packed->size() <= kMaxRowLength)
            break;
        const auto largest = std::max_element(inlined.begin(), inlined.end(), [&](std::size_t a, std::size_t b) {
            return text[a].size() < text[b].size();
        });
        if (largest == inlined.end() || text[*largest].empty())
            return JetError{ErrorNumber::InvalidArgument,
                            record + ": запись длиннее " + std::to_string(kMaxRowLength) +
                                " байт, больше, чем вмещает страница.",
                            ""};
        moved.push_back(*largest);
        inlined.erase(largest);
    }

    for (std::size_t slot : inlined)
        row.cells.var[slot] = memoHeader(text[slot].size(), memo::kInline, 0) + text[slot];
    for (std::size_t slot : moved)
        row.cells.var[slot] = storeLongValue(text[slot], longValues);
    return *packRow(shape, row.cells);
}

}  // namespace ormis::jet::jet3
