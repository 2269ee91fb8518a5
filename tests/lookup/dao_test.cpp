#include "lookup/dao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

#include "lookup/error_report.h"
#include "lookup/search.h"
#include "lookup_fixture.h"

namespace fs = std::filesystem;
using ormis::jet::Null;
using ormis::jet::Value;
using ormis::lookup::DBEngine;
using ormis::test::RecordedLines;
using ormis::test::ScratchDir;
using ormis::test::transistor;
using ormis::test::WorkingDir;

namespace {

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

ormis::test::Rows twoRecords()
{
    return {transistor(std::string("КТ502А"), 25, 150, 100, 5, 350, std::string("40(-)240")),
            transistor(Null{}, 0.5f, 1, 2, 3, 4, Null{})};
}

// The whole DAO path as start-up takes it, from the working directory.
ormis::jet::Result<ormis::lookup::Recordset> openAsStartUp()
{
    auto ws = DBEngine().Workspaces(0);
    if (!ws)
        return ws.error();
    auto db = ws->OpenDatabase("trans.mdb");
    if (!db)
        return db.error();
    return db->OpenRecordset("transistor", ormis::lookup::dbOpenTable);
}

}  // namespace

TEST(Dao, WalksTheTableInItsOwnOrder)
{
    ScratchDir dir;
    ormis::test::writeDb(dir / "trans.mdb", twoRecords());
    WorkingDir cwd(dir.path());

    auto ws = DBEngine().Workspaces(0);
    ASSERT_TRUE(ws.ok());
    auto db = ws->OpenDatabase("trans.mdb");
    ASSERT_TRUE(db.ok()) << db.error().text;
    EXPECT_EQ(db->Name(), fs::absolute("trans.mdb"));
    auto rs = db->OpenRecordset("TRANSISTOR", ormis::lookup::dbOpenTable);
    ASSERT_TRUE(rs.ok()) << rs.error().text;

    EXPECT_FALSE(rs->Eof()) << "a table-type recordset opens on its first record";
    auto name = rs->Fields("TransName");
    auto uke = rs->Fields("uke");
    ASSERT_TRUE(name.ok() && uke.ok()) << "column names are found without regard to case";
    EXPECT_EQ(name->Name(), "transname");
    EXPECT_EQ(*name->Value(), Value{std::string("КТ502А")});
    EXPECT_EQ(*uke->Value(), Value{25.0f}) << "a Single stays a Single";

    ASSERT_TRUE(rs->MoveNext().ok());
    EXPECT_EQ(*name->Value(), Value{Null{}});
    EXPECT_EQ(*uke->Value(), Value{0.5f});

    ASSERT_TRUE(rs->MoveNext().ok());
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(name->Value().error().code(), 3021) << "no current record past the end";
    EXPECT_EQ(rs->MoveNext().error().code(), 3021);

    ASSERT_TRUE(rs->MoveFirst().ok());
    EXPECT_EQ(*name->Value(), Value{std::string("КТ502А")});
}

TEST(Dao, RejectsWhatItDoesNotProvide)
{
    ScratchDir dir;
    auto db = DBEngine().Workspaces(0)->OpenDatabase(ormis::test::writeDb(dir / "trans.mdb", twoRecords()));
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(DBEngine().Workspaces(1).error().code(), 3265);
    EXPECT_EQ(db->OpenRecordset("transistor", 2).error().code(), 3001) << "only the table type";
    auto rs = db->OpenRecordset("transistor");
    ASSERT_TRUE(rs.ok());
    auto missing = rs->Fields("Fgr2");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code(), 3265);
    EXPECT_EQ(missing.error().subject, "Fgr2");
    EXPECT_FALSE(rs->HasField("Fgr2")) << "asked without an error";
    EXPECT_TRUE(rs->HasField("FGR")) << "found as Fields finds it, without regard to case";
}

// Each way the opening fails at start-up: the engine's number, and a report
// that names the full path looked for.
TEST(Dao, OpeningFailuresReportNumberAndFullPath)
{
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        int number;
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, 3024},
        {"a folder of that name", [](const fs::path& f) { fs::create_directory(f); }, 3051},
        {"a text file", [](const fs::path& f) { writeFile(f, std::string(4096, 'x')); }, 3343},
        {"an empty file", [](const fs::path& f) { writeFile(f, ""); }, 3343},
        {"a Jet 3 file cut after its header",
         [](const fs::path& f) {
             ormis::test::writeDb(f, twoRecords());
             fs::resize_file(f, 2048);
         },
         3049},
        {"no table transistor",
         [](const fs::path& f) { ormis::test::writeDb(f, twoRecords(), ormis::test::transistorColumns(), "parts"); },
         3078},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const fs::path file = dir / "trans.mdb";
        c.make(file);
        WorkingDir cwd(dir.path());
        auto rs = openAsStartUp();
        ASSERT_FALSE(rs.ok());
        EXPECT_EQ(rs.error().code(), c.number) << rs.error().text;
        const std::string report = ormis::lookup::errorReport(rs.error(), ormis::lookup::resolvedPath("trans.mdb"));
        EXPECT_NE(report.find("Ошибка " + std::to_string(c.number) + ": " + rs.error().text), std::string::npos)
            << report;
        EXPECT_NE(report.find(file.string()), std::string::npos) << report;
    }
}

TEST(Dao, UnreadableFileCannotBeOpened)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    ScratchDir dir;
    const fs::path file = ormis::test::writeDb(dir / "trans.mdb", twoRecords());
    fs::permissions(file, fs::perms::none);
    WorkingDir cwd(dir.path());
    auto rs = openAsStartUp();
    ASSERT_FALSE(rs.ok());
    EXPECT_EQ(rs.error().code(), 3051);
}

TEST(ErrorReport, NamesTheMissingColumnAndTheFile)
{
    ScratchDir dir;
    auto columns = ormis::test::transistorColumns();
    columns[1].name = "U";
    auto rs = ormis::test::openTable(ormis::test::writeDb(dir / "trans.mdb", twoRecords(), columns));
    RecordedLines out;
    auto found = ormis::lookup::baza(rs, "КТ502А", out);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(ormis::lookup::errorReport(found.error(), dir / "trans.mdb"),
              "Ошибка 3265: Элемент не найден в этой коллекции.\nПоле: Uke\nФайл: " + (dir / "trans.mdb").string());
}

TEST(ErrorReport, ListsEveryPlaceAFileNotFoundWasLookedFor)
{
    const ormis::jet::JetError missing{ormis::jet::ErrorNumber::FileNotFound,
                                       "Не удается найти файл '/w/trans.mdb'.", "/w/trans.mdb"};
    const std::vector<fs::path> places{"/w/trans.mdb", "/h/.local/share/ormis/trans.mdb", "/usr/share/ormis/trans.mdb"};
    EXPECT_EQ(ormis::lookup::errorReport(missing, "/w/trans.mdb", places),
              "Ошибка 3024: Не удается найти файл '/w/trans.mdb'.\nИскали:\n/w/trans.mdb\n"
              "/h/.local/share/ormis/trans.mdb\n/usr/share/ormis/trans.mdb");
    const ormis::lookup::ReportWords english{"Error", "Field", "File", "Looked in"};
    EXPECT_EQ(ormis::lookup::errorReport(missing, "/w/trans.mdb", {places[0]}, english),
              "Error 3024: Не удается найти файл '/w/trans.mdb'.\nLooked in:\n/w/trans.mdb");
}

// Opening and searching never writes: the file keeps its bytes and its time,
// and nothing (no lock file) appears beside it, even in a folder nobody may write.
TEST(Dao, LeavesTheFileAndItsFolderUntouched)
{
    ScratchDir dir;
    const fs::path file = ormis::test::writeDb(dir / "trans.mdb", twoRecords());
    const std::string bytes = contentOf(file);
    const auto time = fs::last_write_time(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        WorkingDir cwd(dir.path());
        auto rs = openAsStartUp();
        ASSERT_TRUE(rs.ok()) << rs.error().text;
        RecordedLines out;
        EXPECT_TRUE(*ormis::lookup::baza(*rs, "КТ502А", out));
        EXPECT_FALSE(*ormis::lookup::baza(*rs, "КТ315А", out));
        EXPECT_TRUE(ormis::lookup::polja(*rs, out).ok());
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"trans.mdb"}) << "while the database is open";
    }
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(contentOf(file), bytes);
    EXPECT_EQ(fs::last_write_time(file), time);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Access 95/97 on Russian systems often recorded the Western code page in the
// header; the text is Windows-1251 all the same, unless MDB_JET3_CHARSET says otherwise.
TEST(Dao, ReadsJet3TextAsWindows1251)
{
    // "ÊÒ502À" in Windows-1252 is the same bytes as "КТ502А" in Windows-1251.
    struct Case {
        const char* name;
        int headerCodePage;
        const char* stored;
        const char* charsetVariable;  // nullptr: unset
        const char* read;
    };
    const Case cases[] = {
        {"header 1252", 1252, "ÊÒ502À", nullptr, "КТ502А"},
        {"header 1251", 1251, "КТ502А", nullptr, "КТ502А"},
        {"header 1252, variable 1252", 1252, "ÊÒ502À", "1252", "ÊÒ502À"},
        {"header 1251, variable 1252", 1251, "КТ502А", "CP1252", "ÊÒ502À"},
    };
    const char* saved = std::getenv("MDB_JET3_CHARSET");
    const std::string savedValue = saved ? saved : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.charsetVariable)
            ::setenv("MDB_JET3_CHARSET", c.charsetVariable, 1);
        else
            ::unsetenv("MDB_JET3_CHARSET");
        ScratchDir dir;
        auto rs = ormis::test::openTable(
            ormis::test::writeDb(dir / "trans.mdb", {transistor(std::string(c.stored), 25, 1, 1, 1, 1, Null{})},
                                 ormis::test::transistorColumns(), "transistor", c.headerCodePage));
        EXPECT_EQ(*rs.Fields("transname")->Value(), Value{std::string(c.read)});
    }
    if (saved)
        ::setenv("MDB_JET3_CHARSET", savedValue.c_str(), 1);
    else
        ::unsetenv("MDB_JET3_CHARSET");
}
