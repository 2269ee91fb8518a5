// The rules every row of data/transistors.tsv keeps: a name the marking can
// compose, once only; a source for its values and a remark for the user; beta in
// the one written form.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <map>
#include <regex>
#include <set>

#include "data_source.h"
#include "marking/composed_names.h"

namespace ormis::test {
namespace {

// Every name the two schemes' type and letter palettes compose.
std::set<std::string> composableNames()
{
    std::set<std::string> names;
    for (const marking::NameMarking& m : marking::composableNames())
        names.insert(m.name);
    return names;
}

// "min(typ)max", each part a number or "-" where the source gives none; the
// parts given must not decrease. All three missing is written as an empty cell.
// Returns why `beta` breaks the form, or "" when it keeps it.
std::string betaFault(const std::string& beta)
{
    static const std::regex form(R"(^(\d+(?:\.\d+)?|-)\((\d+(?:\.\d+)?|-)\)(\d+(?:\.\d+)?|-)$)");
    std::smatch m;
    if (!std::regex_match(beta, m, form))
        return "not of the form min(typ)max with - for a missing part";
    std::vector<double> given;
    for (int part = 1; part <= 3; ++part) {
        if (m[part] == "-")
            continue;
        double v = 0;
        const std::string text = m[part];
        std::from_chars(text.data(), text.data() + text.size(), v);
        given.push_back(v);
    }
    if (given.empty())
        return "every part missing: leave the cell empty";
    for (std::size_t i = 1; i < given.size(); ++i)
        if (given[i] < given[i - 1])
            return "the parts decrease";
    return "";
}

class SourceRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        source_ = readSourceTable();
        ASSERT_EQ(source_.error, "");
        ASSERT_FALSE(source_.rows.empty());
        auto name = source_.column("transname");
        ASSERT_TRUE(name) << "no transname column";
        name_ = *name;
    }
    std::string nameOf(std::size_t row) const
    {
        return source_.rows[row][name_] ? *source_.rows[row][name_] : std::string("(no name)");
    }
    // The value of `column` in every row, traced with the row's line and name.
    template <class Check> void forEachCell(const std::string& column, Check check) const
    {
        const auto c = source_.column(column);
        ASSERT_TRUE(c) << "no " << column << " column";
        for (std::size_t r = 0; r < source_.rows.size(); ++r) {
            SCOPED_TRACE("line " + std::to_string(r + 2) + " " + nameOf(r));
            check(source_.rows[r][*c]);
        }
    }
    SourceTable source_;
    std::size_t name_ = 0;
};

TEST_F(SourceRows, EveryNameIsComposableFromTheSwatchTable)
{
    const auto composable = composableNames();
    forEachCell("transname", [&](const Cell& name) {
        ASSERT_TRUE(name) << "the name is empty";
        EXPECT_TRUE(composable.count(*name)) << "the marking cannot compose \"" << *name << "\"";
    });
}

TEST_F(SourceRows, NamesAreUnique)
{
    // The window shows the first record of a name; a second one would never be seen.
    std::map<std::string, std::size_t> firstLine;
    std::size_t line = 1;
    forEachCell("transname", [&](const Cell& name) {
        ++line;
        if (!name)
            return;
        const auto [at, inserted] = firstLine.emplace(*name, line);
        EXPECT_TRUE(inserted) << *name << " already stands on line " << at->second;
    });
}

// The window's tooltips show the remark and the source's sites; a record without
// them would leave the user guessing where its figures come from.
TEST_F(SourceRows, EveryRowNamesItsSourceAndHasARemark)
{
    for (const char* column : {"source", "remark"}) {
        forEachCell(column, [&](const Cell& cell) {
            EXPECT_TRUE(cell && cell->find_first_not_of(" ") != std::string::npos) << "no " << column;
        });
    }
}

TEST_F(SourceRows, BetaIsEmptyOrMinTypMax)
{
    forEachCell("beta", [](const Cell& beta) {
        if (beta) {
            EXPECT_EQ(betaFault(*beta), "") << "beta \"" << *beta << "\"";
        }
    });
}

TEST(BetaForm, TellsTheWrittenFormFromNearMisses)
{
    const std::array<std::pair<const char*, bool>, 12> cases{{
        {"80(-)240", true},
        {"9(-)-", true},
        {"-(-)250", true},
        {"20(50)100", true},
        {"0.5(1.5)-", true},
        {"80-240", false},
        {"80(–)240", false},  // en dash
        {"80 (-) 240", false},
        {"80()240", false},
        {"-(-)-", false},  // nothing known: the cell stays empty
        {"240(-)80", false},
        {"80,5(-)240", false},
    }};
    for (const auto& [beta, keeps] : cases)
        EXPECT_EQ(betaFault(beta).empty(), keeps) << beta << ": " << betaFault(beta);
}

}  // namespace
}  // namespace ormis::test
