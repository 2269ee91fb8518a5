// The six parameter lines as the user's choices fill them from trans.mdb.
#include "running_window.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <filesystem>
#include <fstream>
#include <sstream>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;

namespace {

using Lines = std::array<QString, 6>;

Lines lines(const char* uke, const char* ikmax, const char* ik, const char* fgr, const char* prass, const char* beta)
{
    return {q("Uke=") + q(uke) + q(" В"),       q("Ik_имп=") + q(ikmax) + q(" мА"),
            q("Ik=") + q(ik) + q(" мА"),        q("Fгр=") + q(fgr) + q(" МГц"),
            q("Pрасс=") + q(prass) + q(" мВт"), q("Стат.коэфф.перед.(мин(типовой)макс.)= ") + q(beta)};
}

const Lines kKT502A = lines(" 25", " 350", " 150", " 5", " 350", "40(-)120");
const Lines kKT336A = lines(" 15", " 100", " 50", " 2.5", " 125", "25(50)100");
const Lines kKT351A = lines(" 15", " 400", " 100", " 200", " 300", "20(-)80");
const Lines kKT363A = lines(" 15", " 50", " 30", " 1200", " 150", "20(-)70");
// A name the table lacks never leaves another transistor's values under its heading.
const Lines kNoData = {q("нет в базе данных"), {}, {}, {}, {}, {}};

// A trans.mdb of our own, written by the Jet 3 writer into a fresh folder. The values are
// the test's, chosen to be told apart, not a datasheet's.
class FixtureDatabase {
public:
    FixtureDatabase()
    {
        using ormis::test::transistor;
        ormis::test::writeDb(dir_ / "trans.mdb",
                             {
                                 transistor("КТ336А", 15, 100, 50, 2.5f, 125, "25(50)100"),
                                 transistor("КТ502А", 25, 350, 150, 5, 350, "40(-)120"),
                                 transistor("КТ351А", 15, 400, 100, 200, 300, "20(-)80"),
                                 transistor("КТ363А", 15, 50, 30, 1200, 150, "20(-)70"),
                                 // the first record of a name wins
                                 transistor("КТ363А", 99, 99, 99, 99, 99, "second record"),
                             });
    }

    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    ormis::test::ScratchDir dir_;
};

}  // namespace

TEST(ParameterLines, TheTypicalChainFillsTheLinesOfKT336A)
{
    FixtureDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(w.parameterLines(), kKT502A) << "the start-up lookup";

    w.pressDot(7);
    w.clickSwatch(3);
    EXPECT_EQ(w.heading(), q("Параметры транзистора КТ336А"));
    EXPECT_EQ(w.parameterLines(), kKT336A);
}

TEST(ParameterLines, ANameTheTableLacksShowsThatItIsMissing)
{
    FixtureDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    w.pressDot(6);
    w.clickSwatch(12);  // "Б": КТ502Б is not in the table
    EXPECT_EQ(w.markingLine(), q("КТ502Б"));
    EXPECT_EQ(w.heading(), q("Параметры транзистора КТ502Б"));
    EXPECT_EQ(w.parameterLines(), kNoData);

    w.pressDot(6);
    w.clickSwatch(11);
    EXPECT_EQ(w.parameterLines(), kKT502A);
}

TEST(ParameterLines, FourDotChoicesLookUpTypeAndLetterOnly)
{
    FixtureDatabase db;
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    w.clickScheme();
    EXPECT_EQ(w.parameterLines(), kKT351A);

    w.pressDot(8);
    w.clickSwatch(29);
    EXPECT_EQ(w.markingLine(), q("КТ363А  октябрь 1985"));
    EXPECT_EQ(w.parameterLines(), kKT363A) << "the first of two records of the name";

    w.pressDot(10);
    w.clickSwatch(46);
    EXPECT_EQ(w.markingLine(), q("КТ363А  май 1985"));
    EXPECT_EQ(w.parameterLines(), kKT363A) << "a month choice keeps the lines";

    w.pressDot(9);
    w.clickSwatch(41);  // КТ363Л is not in the table
    EXPECT_EQ(w.parameterLines(), kNoData);
    w.pressDot(11);
    w.clickSwatch(60);
    EXPECT_EQ(w.markingLine(), q("КТ363Л  май 1983"));
    EXPECT_EQ(w.parameterLines(), kNoData) << "a year choice keeps the lines";

    w.clickScheme();
    EXPECT_EQ(w.parameterLines(), kKT502A);
}

// The bundled database holds what data/transistors.tsv lists; a name it lists is found.
TEST(ParameterLines, TheBundledDatabaseAnswersANameItHolds)
{
    std::ifstream tsv(ORMIS_SOURCE_DIR "/data/transistors.tsv");
    std::stringstream text;
    text << tsv.rdbuf();
    if (text.str().find("\nКТ351А\t") == std::string::npos)
        GTEST_SKIP() << "data/transistors.tsv does not list КТ351А";

    RunningWindow w;
    ASSERT_TRUE(w.loaded) << "start-up with " ORMIS_BINARY_DIR "/trans.mdb";
    const bool listsKT502A = text.str().find("\nКТ502А\t") != std::string::npos;
    EXPECT_EQ(w.parameterLines() == kNoData, !listsKT502A) << "the start-up lookup of КТ502А";
    w.clickScheme();
    EXPECT_EQ(w.heading(), q("Параметры транзистора КТ351А"));
    EXPECT_TRUE(w.parameterLines()[0].startsWith(q("Uke="))) << w.parameterLines()[0].toStdString();
    EXPECT_TRUE(w.parameterLines()[5].startsWith(q("Стат.коэфф.перед.(мин(типовой)макс.)= ")));
}

// The table lost records (its definition records 7, a walk finds 5): a name the window does not
// find may be one of them, so the lines and the dot's description say the file is damaged, with
// the counts, instead of "нет в базе данных"; a name it finds is shown as ever.
TEST(ParameterLines, ANameMissedInATableShortOfItsCountSaysTheFileIsDamaged)
{
    FixtureDatabase db;
    {
        std::fstream bytes(db.dir() / "trans.mdb", std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(5 * 2048 + 12);  // the user table's definition, its row count
        bytes.put('\7');
    }
    RunningWindow w(db.dir());
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(w.parameterLines(), kKT502A);
    w.pressDot(6);
    w.clickSwatch(12);  // КТ502Б: not among the records read
    EXPECT_EQ(w.parameterLines(),
              (Lines{q("файл повреждён"), q("записей прочитано: 5"), q("записей по описанию таблицы: 7"), {}, {}, {}}));
    QAccessibleInterface* dot = QAccessible::queryAccessibleInterface(w.dotStop(6));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->text(QAccessible::Description), q("КТ502Б, файл повреждён, структура неизвестна"));
    w.pressDot(6);
    w.clickSwatch(11);  // back to "А": КТ502А is read
    EXPECT_EQ(w.parameterLines(), kKT502A);
    EXPECT_EQ(dot->text(QAccessible::Description), q("КТ502А, есть в базе, структура неизвестна"));
}
