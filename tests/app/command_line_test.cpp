// The executable's command line: --name prints a name's marking and parameters without a
// window (here with no display at all), --database opens the file given, --help, --version
// and every mistake end at once, and the window without a display ends with a message.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include "app/command_line.h"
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
// locale (but the variables in environment): whatever it does, it does without a window.
Outcome runOrmis(const ormis::test::ScratchDir& dir, const std::string& arguments, const std::string& environment = "")
{
    const fs::path err = dir / "stderr.txt";
    const std::string command = "cd " + shellQuote((dir / "empty").string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY"
        " -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + environment + " XDG_DATA_HOME=" +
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

// No display anywhere: every answer and every mistake still comes, in the interface language
// and with the documented status; only the window needs a display, and says so.
TEST_F(CommandLine, NothingButTheWindowNeedsADisplay)
{
    struct Case {
        const char* environment;
        std::string arguments;
        int status;
        const char* said;  // the first line of stderr for status 1, else a line of stdout
    };
    const Case cases[] = {
        {"", "--bogus", 1, "ormis: Неизвестный параметр «--bogus»."},
        {"", "--lang xx", 1, "ormis: Неизвестный язык «xx»: ru или en."},
        {"", "--database", 1, "ormis: Параметру «--database» нужно значение."},
        {"", "--name kt3107b -platform", 1, "ormis: Параметру «-platform» нужно значение."},
        {"", "stray.mdb", 1, "ormis: Лишний аргумент «stray.mdb»."},
        {"LANG=en_US.UTF-8", "--bogus", 1, "ormis: Unknown option “--bogus”."},
        {"LANG=de_DE.UTF-8", "--name", 1, "ormis: The option “--name” needs a value."},
        {"LANG=de_DE.UTF-8 LANGUAGE=uk:ru", "-x", 1, "ormis: Неизвестный параметр «-x»."},
        {"", "--help-all", 0, "  -platform <модуль>           Модуль оконной системы Qt: xcb, wayland,"},
        {"LC_ALL=fr_FR.UTF-8", "--help", 0, "  -v, --version      Show the version."},
        {"", withDatabase("--style fusion"), 1,
         "ormis: Окну нужен дисплей, но подключиться к нему не удалось (DISPLAY, WAYLAND_DISPLAY). Без "
         "дисплея работают --name, --help и --version."},
        {"LANGUAGE=de:en LANG=de_DE.UTF-8", withDatabase(""), 1,
         "ormis: The window needs a display, and none could be reached (DISPLAY, WAYLAND_DISPLAY). --name, "
         "--help and --version work without one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " ormis " + c.arguments);
        const Outcome run = runOrmis(dir, c.arguments, c.environment);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            EXPECT_NE(("\n" + run.out).find(std::string("\n") + c.said + "\n"), std::string::npos) << run.out;
            EXPECT_EQ(run.err, "");
            continue;
        }
        EXPECT_EQ(run.out, "");
        // Qt's own warnings may come first; the program's message is its last word.
        const std::string last = run.err.substr(run.err.rfind("ormis: "));
        EXPECT_EQ(last.substr(0, last.find('\n')), c.said) << run.err;
        EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << run.err;
    }
}

// Qt's own window options are set aside for the window's application object, in the form Qt
// reads (one dash, the value apart), and never reach our parser.
TEST(CommandLineReading, QtsWindowOptionsAreSetAsideForTheWindow)
{
    using ormis::app::Request;
    struct Case {
        QStringList arguments;
        Request request;
        QStringList windowOptions;
    };
    const Case cases[] = {
        {{"ormis", "-platform", "offscreen", "--lang", "en"}, Request::Window, {"-platform", "offscreen"}},
        {{"ormis", "--platform=offscreen", "--style", "fusion", "-reverse", "--database", "x.mdb"},
         Request::Window,
         {"-platform", "offscreen", "-style", "fusion", "-reverse"}},
        {{"ormis", "--name", "kt3107b", "-display", ":9"}, Request::Name, {"-display", ":9"}},
        {{"ormis", "--help-all", "-qwindowtitle=Ormis"}, Request::HelpAll, {"-qwindowtitle", "Ormis"}},
        {{"ormis", "-reverse=yes"}, Request::Mistake, {}},  // a switch takes no value
        {{"ormis", "-name", "kt3107b"}, Request::Mistake, {}},  // X11's -name is not taken: --name is ours
        {{"ormis", "-style"}, Request::Mistake, {"-style"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ormis::app::CommandLine line = ormis::app::readCommandLine(c.arguments);
        EXPECT_EQ(line.request, c.request) << line.mistake.toStdString();
        EXPECT_EQ(line.windowOptions, c.windowOptions);
    }
}

// A table short of the count its definition records: a name it does not find may be one of the
// records lost, so --name says the file is damaged, with both counts, rather than "нет в базе
// данных"; a name it finds prints as ever.
TEST_F(CommandLine, ANameMissedInAShortTableSaysTheFileIsDamaged)
{
    {
        std::fstream bytes(database, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(5 * 2048 + 12);  // the user table's definition, its row count: 3 for the 2 written
        bytes.put('\3');
    }
    const std::pair<const char*, const char*> cases[] = {
        {"--name КТ203А", "КТ203А\nструктура неизвестна\nСхема: 2-точки\nТип: бордовый\nГруппа: бордовый\n"
                         "файл повреждён\nзаписей прочитано: 2\nзаписей по описанию таблицы: 3\n\n\n\n"},
        {"--name КТ203А --lang en", "KT203A\nstructure unknown\nScheme: 2 dots\nType: claret\nGroup: claret\n"
                                   "the file is damaged\nrecords read: 2\nrecords the table definition counts: 3\n\n\n\n"},
        {"--name kt3107b", "КТ3107Б\nструктура p-n-p\nСхема: 4-точки\nТип: голубой\nГруппа: жёлтый\n"
                          "Uke= 45 В\nIk_имп= 200 мА\nIk= 100 мА\nFгр= 200 МГц\nPрасс= 300 мВт\n"
                          "Стат.коэфф.перед.(мин(типовой)макс.)= 120(-)220\n"},
    };
    for (const auto& [arguments, printed] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome run = runOrmis(dir, withDatabase(arguments));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, printed);
    }
}

// A file name is the system's bytes: one in KOI8-R opens as any other, and where it is reported
// its bytes that are not UTF-8 show as \xNN, never as a replacement character.
TEST_F(CommandLine, ADatabaseNameThatIsNotUtf8)
{
    const std::string koi8 = "\xD4\xD2\xC1\xCE\xDA\xC9\xD3\xD4\xCF\xD2";  // "транзистор" in KOI8-R
    const fs::path named = dir / (koi8 + ".mdb");
    fs::copy_file(database, named);
    const Outcome found = runOrmis(dir, "--database " + shellQuote(named.string()) + " --name kt3107b");
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out.substr(0, found.out.find('\n')), "КТ3107Б");
    EXPECT_NE(found.out.find("Uke= 45 В"), std::string::npos) << found.out;
    const Outcome also = runOrmis(dir, "--database=" + shellQuote(named.string()) + " --name kt3107b");
    EXPECT_EQ(also.status, 0) << also.err;

    const std::string shown = "\\xD4\\xD2\\xC1\\xCE\\xDA\\xC9\\xD3\\xD4\\xCF\\xD2";
    const Outcome missing = runOrmis(dir, "--database " + shellQuote((dir / (koi8 + "2.mdb")).string()) + " --name kt3107b");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "Ошибка 3024: Не удается найти файл '" + dir.path().string() + "/" + shown + "2.mdb'.\n");
}

// What is wrong with a path is said in its own words, with the engine's number: not a file (a
// folder, a named pipe, a device), a loop of symbolic links, a path too long for the system (of
// a file that is there). A folder named trans.mdb where the file is looked for is passed over and
// named among the places looked in.
TEST_F(CommandLine, APathThatIsNoFileIsToldWhatItIs)
{
    fs::create_directory(dir / "folder.mdb");
    ASSERT_EQ(::mkfifo((dir / "pipe.mdb").c_str(), 0600), 0);
    fs::create_symlink(dir / "loop-a.mdb", dir / "loop-b.mdb");
    fs::create_symlink(dir / "loop-b.mdb", dir / "loop-a.mdb");
    std::string deep = dir.path().string();
    while (deep.size() < 5000)
        deep += "/.";
    deep += "/parts.mdb";  // the fixture's database, through a path longer than the system takes
    struct Case {
        std::string file;
        std::string russian;
        std::string english;
    };
    const Case cases[] = {
        {(dir / "folder.mdb").string(), "Ошибка 3051: Не удается открыть файл '%1': не файл, а папка.",
         "Error 3051: Could not open file '%1': it is not a file but a folder."},
        {(dir / "pipe.mdb").string(), "Ошибка 3051: Не удается открыть файл '%1': не файл, а именованный канал.",
         "Error 3051: Could not open file '%1': it is not a file but a named pipe."},
        {"/dev/null", "Ошибка 3051: Не удается открыть файл '%1': не файл, а устройство.",
         "Error 3051: Could not open file '%1': it is not a file but a device."},
        {(dir / "loop-a.mdb").string(), "Ошибка 3051: Не удается открыть файл '%1': цикл символьных ссылок.",
         "Error 3051: Could not open file '%1': a loop of symbolic links."},
        {deep, "Ошибка 3044: Не удается открыть файл '%1': путь слишком длинный.",
         "Error 3044: Could not open file '%1': the path is too long."},
    };
    const auto with = [](std::string text, const std::string& file) { return text.replace(text.find("%1"), 2, file); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.russian);
        const Outcome ru = runOrmis(dir, "--database " + shellQuote(c.file) + " --name kt3107b");
        EXPECT_EQ(ru.status, 2);
        EXPECT_EQ(ru.err, with(c.russian, c.file) + "\n");
        const Outcome en = runOrmis(dir, "--database " + shellQuote(c.file) + " --name kt3107b --lang en");
        EXPECT_EQ(en.err, with(c.english, c.file) + "\n");
    }

    // The search: a folder named trans.mdb in the working directory is passed over for the user's copy...
    fs::create_directory(dir / "empty/trans.mdb");
    fs::create_directories(dir / "xdg/ormis");
    fs::copy_file(database, dir / "xdg/ormis/trans.mdb");
    const Outcome passed = runOrmis(dir, "--name kt3107b");
    EXPECT_EQ(passed.status, 0) << passed.err;
    EXPECT_NE(passed.out.find("Uke= 45 В"), std::string::npos) << passed.out;
    // ...and with no copy anywhere else, named with the places looked in.
    fs::remove(dir / "xdg/ormis/trans.mdb");
    const std::string folder = (dir / "empty/trans.mdb").string();
    const Outcome alone = runOrmis(dir, "--name kt3107b");
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.err.rfind("Ошибка 3051: Не удается открыть файл '" + folder + "': не файл, а папка.\nИскали:\n" +
                                  folder + " — папка, пропущена\n" + (dir / "xdg/ormis/trans.mdb").string() + "\n",
                              0),
              0u)
        << alone.err;
    const Outcome english = runOrmis(dir, "--name kt3107b --lang en");
    EXPECT_NE(english.err.find("Looked in:\n" + folder + " — a folder, passed over\n"), std::string::npos) << english.err;
}
