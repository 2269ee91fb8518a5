#include "marking/typed_name.h"

#include "marking/composed_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ormis::marking;

namespace {

std::vector<std::string> namesOf(const std::vector<Offer>& offers)
{
    std::vector<std::string> names;
    for (const Offer& offer : offers)
        names.emplace_back(offer.name);
    return names;
}

}  // namespace

TEST(TypedName, ReadAsTheMarkingWritesNames)
{
    struct Case {
        const char* typed;
        const char* read;
    };
    const Case cases[] = {
        {"kt3107b", "КТ3107Б"},
        {"KT502V", "КТ502В"},
        {"kp364g", "КП364Г"},
        {"KT3102A", "КТ3102А"},
        {"kt203d", "КТ203Д"},
        {"kt3102e", "КТ3102Е"},
        {"kt203zh", "КТ203Ж"},
        {"KT203J", "КТ203Ж"},
        {"kt3107z", "КТ3107Ж"},  // a ZH half typed
        {"kt3102i", "КТ3102И"},
        {"kt3102k", "КТ3102К"},
        {"kt3102l(i)", "КТ3102Л(И)"},
        {"KT3102M(K)", "КТ3102М(К)"},
        {"kt3107l", "КТ3107Л"},
        {"кт3107б", "КТ3107Б"},  // Cyrillic as typed, upper case
        {"КТ3102Л(и)", "КТ3102Л(И)"},
        {"Кt3107b", "КТ3107Б"},  // Cyrillic К, Latin t
        {" КТ 3107 Б ", "КТ3107Б"},
        {"kt", "КТ"},
        {"k", "К"},
        {"", ""},
        // T and P are read only after the leading K; other letters have no reading.
        {"t3107", "T3107"},
        {"kt3107t", "КТ3107T"},
        {"kt3107c", "КТ3107C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameFromTyped(c.typed), c.read) << '"' << c.typed << '"';
}

TEST(TypedName, OffersNamesBeginningWithTheText)
{
    const NameCompletion completion;
    EXPECT_EQ(namesOf(completion.offers("КТ3102Л")), std::vector<std::string>{"КТ3102Л(И)"});
    EXPECT_EQ(namesOf(completion.offers("kt3102m")), std::vector<std::string>{"КТ3102М(К)"});
    EXPECT_EQ(namesOf(completion.offers("KT3107L")), std::vector<std::string>{"КТ3107Л"});
    EXPECT_EQ(completion.offers("").size(), composableNames().size());
    EXPECT_TRUE(completion.offers("KT3107M").empty()) << "the four-dot letters end at Л";
    EXPECT_TRUE(completion.offers("KT315").empty());

    // By type number, so КТ3102 follows КТ363; the letters in their palette's order.
    const auto threes = namesOf(completion.offers("кт3"));
    ASSERT_FALSE(threes.empty());
    EXPECT_EQ(threes.front(), "КТ313А");
    EXPECT_EQ(threes[11], "КТ326А");
    EXPECT_EQ(threes.back(), "КТ3107Л");
    const auto kt3102 = namesOf(completion.offers("КТ3102"));
    EXPECT_EQ(kt3102,
              (std::vector<std::string>{"КТ3102А", "КТ3102Б", "КТ3102В", "КТ3102Г", "КТ3102Д", "КТ3102Е", "КТ3102Ж",
                                        "КТ3102И", "КТ3102К", "КТ3102Л(И)", "КТ3102М(К)"}));
}

TEST(TypedName, NamesWithARecordComeFirstAndMarked)
{
    // A recorded text no marking composes marks nothing.
    const NameCompletion completion({"КТ3102Е", "КТ3102Б", "КТ351А", "KT3102А"});
    const auto offers = completion.offers("kt3");
    ASSERT_GE(offers.size(), 3u);
    EXPECT_EQ(offers[0].name, "КТ351А");
    EXPECT_EQ(offers[1].name, "КТ3102Б");
    EXPECT_EQ(offers[2].name, "КТ3102Е");
    for (std::size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ(offers[i].hasRecord, i < 3) << offers[i].name;
    EXPECT_EQ(offers[3].name, "КТ313А");
}

TEST(TypedName, EnterTakesTheNameTypedOrTheOnlyOneItBegins)
{
    using Verdict = NameCompletion::Verdict;
    struct Case {
        const char* typed;
        Verdict verdict;
        const char* name;
    };
    const Case cases[] = {
        {"kt3107b", Verdict::chosen, "КТ3107Б"},
        {"КТ502А", Verdict::chosen, "КТ502А"},
        {"КТ3102Л", Verdict::chosen, "КТ3102Л(И)"},
        {"kt3102m(", Verdict::chosen, "КТ3102М(К)"},
        {"kt31", Verdict::several, ""},
        {"", Verdict::several, ""},
        {"KT3107M", Verdict::none, ""},
        {"КТ315А", Verdict::none, ""},
        {"xyz", Verdict::none, ""},
    };
    const NameCompletion completion;
    for (const auto& c : cases) {
        const auto choice = completion.choose(c.typed);
        EXPECT_EQ(choice.verdict, c.verdict) << '"' << c.typed << '"';
        EXPECT_EQ(choice.name, c.name) << '"' << c.typed << '"';
    }
}

// No composable name begins another, so Enter on any exact name takes that name.
TEST(TypedName, EveryComposableNameTypedIsTakenAtOnce)
{
    const NameCompletion completion;
    for (const NameMarking& m : composableNames()) {
        const auto choice = completion.choose(m.name);
        EXPECT_EQ(choice.verdict, NameCompletion::Verdict::chosen) << m.name;
        EXPECT_EQ(choice.name, m.name);
    }
}

// The English window writes names in datasheet Latin, by the letters the finder reads.
TEST(TypedName, LatinNamesAreTheFindersLettersReadBack)
{
    const std::pair<const char*, const char*> cases[] = {
        {"КТ502А", "KT502A"},     {"КТ3102Л(И)", "KT3102L(I)"}, {"КТ3102М(К)", "KT3102M(K)"},
        {"КП364Ж", "KP364ZH"},    {"КТ3107Б", "KT3107B"},       {"КТ351Г", "KT351G"},
        {"1985", "1985"},         {"", ""},
    };
    for (const auto& [name, latin] : cases)
        EXPECT_EQ(latinName(name), latin) << name;
    // Every name either scheme composes comes back from its Latin form.
    for (const NameMarking& m : composableNames())
        EXPECT_EQ(nameFromTyped(latinName(m.name)), m.name) << m.name;
}
