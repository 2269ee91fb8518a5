#include "web/engine_words.h"

#include "web/english_words.h"

#include <optional>
#include <vector>

namespace ormis::web {
namespace {

constexpr char kEngine[] = "Engine";

// A source text cut at its places: the literal pieces around them and each place's number.
struct Pattern {
    std::vector<std::string_view> pieces;  // one more than places
    std::vector<int> places;
};

Pattern patternOf(std::string_view source)
{
    Pattern p;
    std::size_t from = 0;
    for (std::size_t at = source.find('%'); at != std::string_view::npos; at = source.find('%', at + 1)) {
        if (at + 1 < source.size() && source[at + 1] >= '1' && source[at + 1] <= '9') {
            p.pieces.push_back(source.substr(from, at - from));
            p.places.push_back(source[at + 1] - '0');
            from = at + 2;
            at = from - 1;
        }
    }
    p.pieces.push_back(source.substr(from));
    return p;
}

// Whether text is pieces[n], a place, pieces[n + 1], ... to its end; each place takes the
// longest text that lets the rest match, as the desktop's pattern (.*) does.
bool fill(const Pattern& p, std::size_t n, std::string_view text, std::vector<std::string_view>& filled)
{
    const std::string_view piece = p.pieces[n];
    if (text.substr(0, piece.size()) != piece)
        return false;
    const std::string_view rest = text.substr(piece.size());
    if (n + 1 == p.pieces.size())
        return rest.empty();
    const std::string_view next = p.pieces[n + 1];
    for (std::size_t at = rest.size();; --at) {
        if (rest.compare(at, next.size(), next) == 0) {
            filled.push_back(rest.substr(0, at));
            if (fill(p, n + 1, rest.substr(at), filled))
                return true;
            filled.pop_back();
        }
        if (at == 0)
            return false;
    }
}

std::optional<std::vector<std::string_view>> match(const Pattern& p, std::string_view text)
{
    std::vector<std::string_view> filled;
    if (fill(p, 0, text, filled))
        return filled;
    return std::nullopt;
}

}  // namespace

std::string englishEngineText(std::string_view said)
{
    for (const EnglishEntry& entry : englishEntries(kEngine)) {
        const Pattern source = patternOf(entry.source);
        const auto filled = match(source, said);
        if (!filled)
            continue;
        std::string out;
        const Pattern translation = patternOf(entry.translation);
        for (std::size_t n = 0; n < translation.places.size(); ++n) {
            out += translation.pieces[n];
            for (std::size_t m = 0; m < source.places.size(); ++m)
                if (source.places[m] == translation.places[n])
                    out += (*filled)[m];
        }
        return out + std::string(translation.pieces.back());
    }
    return std::string(said);
}

lookup::ReportWords englishReportWords()
{
    const auto english = [](std::string_view word) {
        const std::string_view found = englishOf(kEngine, word);
        return std::string(found.empty() ? word : found);
    };
    const lookup::ReportWords russian;
    return {english(russian.error), english(russian.field), english(russian.file), english(russian.lookedIn),
            english(russian.passedOver)};
}

}  // namespace ormis::web
