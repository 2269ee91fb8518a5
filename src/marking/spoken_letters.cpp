#include "marking/spoken_letters.h"

#include <array>
#include <utility>

namespace ormis::marking {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kLetterNames{{
    {"А", "а"}, {"Б", "бэ"}, {"В", "вэ"}, {"Г", "гэ"}, {"Д", "дэ"}, {"Е", "е"},
    {"Ж", "жэ"}, {"И", "и"}, {"К", "ка"}, {"Л", "эль"}, {"М", "эм"},
}};

}  // namespace

std::string letterNames(std::string_view letters)
{
    std::string out;
    while (!letters.empty()) {
        bool named = false;
        for (const auto& [letter, name] : kLetterNames) {
            if (letters.starts_with(letter)) {
                out.append(out.empty() ? "" : " ").append(name);
                letters.remove_prefix(letter.size());
                named = true;
                break;
            }
        }
        if (named)
            continue;
        // The brackets of "Л(И)" only join the two letters.
        if (letters.front() != '(' && letters.front() != ')')
            out.push_back(letters.front());
        letters.remove_prefix(1);
    }
    return out;
}

std::string spokenLetterMeaning(std::string_view letters) { return std::string(kGroupWord) + " " + letterNames(letters); }

}  // namespace ormis::marking
