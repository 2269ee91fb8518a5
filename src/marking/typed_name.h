// What a user types to find a transistor, read as a marking name, and the composable
// names it offers. English datasheets write these names in Latin letters ("KT3107B"),
// so Latin input is read back into the Cyrillic the marking composes.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ormis::marking {

// The typed text as the marking writes names: blanks (and a byte-order mark) dropped, every letter upper case,
// Cyrillic kept, Latin read as datasheets transliterate it: KT and KP at the start give КТ
// and КП, and A→А, B→Б, V→В, G→Г, D→Д, E→Е, ZH and J→Ж, I→И, K→К, L→Л, M→М. A Z at the
// very end reads as Ж, a ZH half typed. Anything else stays as it is and so begins no name.
std::string nameFromTyped(std::string_view typed);

// The most a finder takes, in characters as a text field counts them (UTF-16 units): far more
// than the longest name with blanks between its letters. Every face's field holds no more
// (the page's maxlength is this), and a longer text is answered as a name no marking composes.
inline constexpr std::size_t kTypedLimit = 64;
// Whether typed (UTF-8) stays within kTypedLimit; answered without decoding all of a long text.
bool withinTypedLimit(std::string_view typed);

// The other way, for an English reader: a composed name in datasheet Latin by the same
// letters, Ж as ZH (КТ502А → KT502A, КТ3102Л(И) → KT3102L(I), КТ3107Ж → KT3107ZH), so that
// nameFromTyped reads it back. Signs without a Latin letter stay as they are.
std::string latinName(std::string_view name);

struct Offer {
    std::string_view name;  // one of composableNames()
    bool hasRecord;         // the database holds a record of exactly this name
};

class NameCompletion {
public:
    // recorded: the names the database holds records for; others count as without one.
    explicit NameCompletion(const std::set<std::string>& recorded = {});

    // The composable names that begin with the typed text, read as above: names with a record
    // first, each group by type number, then prefix, then group letter. Empty text offers all,
    // a text past kTypedLimit none.
    std::vector<Offer> offers(std::string_view typed) const;

    enum class Verdict { chosen, several, none };
    struct Choice {
        Verdict verdict;
        std::string name;  // the name chosen, for Verdict::chosen
    };
    // What Enter on the typed text takes: the name it reads as, or the only name it begins.
    // Every composable name is a prefix of itself alone, so an exact name is always chosen.
    Choice choose(std::string_view typed) const;

private:
    std::vector<Offer> ordered_;
};

}  // namespace ormis::marking
