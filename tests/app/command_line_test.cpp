// The executable's command line: --name prints a name's marking and parameters without a
// window (here with no display at all), --database opens the file given, --version and a
// wrong --lang end at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "lookup_fixture.h"
#include "oracles.h"

namespace fs = std::filesystem;
using ormis::test::shellQuote;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The executable from an empty working directory with no display, no window system and no
// locale: whatever it does, it does without a window.
Outcome runOrmis(const ormis::test::ScratchDir& dir, const std::string& arguments)
{
    const fs::path err = dir / "stderr.txt";
    const std::string command = "cd " + shellQuote((dir / "empty").string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY"
        " -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG XDG_DATA_HOME=" +
        shellQuote((dir / "xdg").string()) + " timeout 60 " + shellQuote(ORMIS_EXECUTABLE) + " " + arguments +
        " 2>" + shellQuote(err.string());
    Outcome run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "empty");
        using ormis::test::annotatedTransistor;
        // Today's table with the structure column, which --name tells after the name.
        auto columns = ormis::test::annotatedTransistorColumns();
        columns.push_back({"structure", ormis::jet::ColumnType::Text, 20});
        auto kt3107b = annotatedTransistor("КТ3107Б", {45.0f, 200.0f, 100.0f, 200.0f, 300.0f, std::string("120(-)220")},
                                           std::string(), std::string());
        kt3107b.push_back(std::string("p-n-p"));
        auto kt3102li = annotatedTransistor("КТ3102Л(И)", {20.0f, 200.0f, 100.0f, 300.0f, 250.0f, std::string("-")},
                                            std::string(), std::string());
        kt3102li.push_back(ormis::jet::Value());
        ormis::test::writeDb(database, {kt3107b, kt3102li}, columns);
    }
    std::string withDatabase(const std::string& arguments) const
    {
        return "--database " + shellQuote(database.string()) + " " + arguments;
    }

    ormis::test::ScratchDir dir;
    fs::path database = dir / "parts.mdb";
};

}  // namespace

TEST_F(CommandLine, NamePrintsTheMarkingAndTheSixLines)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--name kt3107b",
         "КТ3107Б\nструктура p-n-p\nСхема: 4-точки\nТип: голубой\nГруппа: жёлтый\n"
         "Uke= 45 В\nIk_имп= 200 мА\nIk= 100 мА\nFгр= 200 МГц\nPрасс= 300 мВт\n"
         "Стат.коэфф.перед.(мин(типовой)макс.)= 120(-)220\n"},
        {"--name kt3107b --lang en",
         "KT3107B\nstructure p-n-p\nScheme: 4 dots\nType: light blue\nGroup: yellow\n"
         "Uce= 45 V\nIc_pulse= 200 mA\nIc= 100 mA\nfT= 200 MHz\nPdiss= 300 mW\n"
         "DC current gain hFE (min(typ)max)= 120(-)220\n"},
    };
    for (const auto& [arguments, printed] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome run = runOrmis(dir, withDatabase(arguments));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, printed);
    }
}

TEST_F(CommandLine, NamesAreReadAsTheFinderReadsThem)
{
    struct Case {
        const char* typed;
        int status;
        const char* firstLine;  // of stdout, or of stderr for a failure
    };
    const Case cases[] = {
        {"'КТ3102Л(И)'", 0, "КТ3102Л(И)"},
        {"'kt3102l(i)'", 0, "КТ3102Л(И)"},
        {"' Kt 3102 L(I) '", 0, "КТ3102Л(И)"},
        {"КТ203А", 0, "КТ203А"},  // composed, but the database has no record
        {"kt3102l", 1, "Такого обозначения нет в цветовой маркировке КТ-26"},  // a prefix is no name
        {"'KT3107 B (x)'", 1, "Такого обозначения нет в цветовой маркировке КТ-26"},
        {"'kt3102l(i)' --lang en", 0, "KT3102L(I)"},
        {"xyz --lang en", 1, "No KT-26 colour marking gives this name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Outcome run = runOrmis(dir, withDatabase(std::string("--name ") + c.typed));
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string& said = c.status == 0 ? run.out : run.err;
        EXPECT_EQ(said.substr(0, said.find('\n')), c.firstLine) << said;
    }
    // The lines as the window shows them for a name without a record: the note, then five empty ones.
    EXPECT_EQ(runOrmis(dir, withDatabase("--name КТ203А")).out,
              "КТ203А\nструктура неизвестна\nСхема: 2-точки\nТип: бордовый\nГруппа: бордовый\nнет в базе данных\n\n\n\n\n\n");
}

TEST_F(CommandLine, DatabaseErrorsEndWithStatusTwoAndTheEnginesNumber)
{
    std::ofstream(dir / "text.mdb") << std::string(4096, 'x');
    struct Case {
        std::string arguments;
        std::string said;
    };
    const Case cases[] = {
        {"--database " + shellQuote((dir / "text.mdb").string()), "Ошибка 3343: "},
        {"--database " + shellQuote((dir / "none.mdb").string()), "Ошибка 3024: "},
        {"--database " + shellQuote((dir / "text.mdb").string()) + " --lang en", "Error 3343: Unrecognized database format"},
        // Nothing in the working directory, the user's folder or beside the build's executable.
        {"", "Ошибка 3024: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = runOrmis(dir, c.arguments + " --name kt3107b");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
    }
    const Outcome nowhere = runOrmis(dir, "--name kt3107b");
    EXPECT_NE(nowhere.err.find("\nИскали:\n" + (dir / "empty/trans.mdb").string() + "\n" +
                               (dir / "xdg/ormis/trans.mdb").string() + "\n"),
              std::string::npos)
        << nowhere.err;
}

TEST_F(CommandLine, VersionHelpAndAWrongLanguage)
{
    const Outcome version = runOrmis(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "ormis 2.0\n");
    const Outcome help = runOrmis(dir, "--help --lang en");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--name <name>"), std::string::npos) << help.out;
    const Outcome wrong = runOrmis(dir, "--lang de --name kt3107b");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("«de»"), std::string::npos) << wrong.err;
}
