// Where trans.mdb is looked for: the order of the places, the XDG rules for the user's
// folder, and which file is taken when several are there.
#include "lookup/database_search.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_dir.h"

namespace fs = std::filesystem;
using ormis::lookup::candidateFiles;
using ormis::lookup::findDatabase;
using ormis::lookup::SearchPlaces;

TEST(DatabaseSearch, PlacesInOrderUnderTheXdgRules)
{
    struct Case {
        const char* name;
        SearchPlaces places;
        std::vector<fs::path> expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set",
         {"/work", "/opt/ormis/bin", "/data", "/home/u"},
         {"/work/trans.mdb", "/data/ormis/trans.mdb", "/opt/ormis/share/ormis/trans.mdb"}},
        {"XDG_DATA_HOME unset: ~/.local/share",
         {"/work", "/usr/bin", "", "/home/u"},
         {"/work/trans.mdb", "/home/u/.local/share/ormis/trans.mdb", "/usr/share/ormis/trans.mdb"}},
        {"a relative XDG_DATA_HOME is ignored",
         {"/work", "/usr/bin", "data", "/home/u"},
         {"/work/trans.mdb", "/home/u/.local/share/ormis/trans.mdb", "/usr/share/ormis/trans.mdb"}},
        {"neither XDG_DATA_HOME nor HOME: no user folder",
         {"/work", "/usr/bin", "", ""},
         {"/work/trans.mdb", "/usr/share/ormis/trans.mdb"}},
        {"a relocated prefix keeps its data beside its bin",
         {"/", "/tmp/root/usr/bin", "", ""},
         {"/trans.mdb", "/tmp/root/usr/share/ormis/trans.mdb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(candidateFiles(c.places), c.expected);
    }
}

TEST(DatabaseSearch, TakesTheFirstPlaceThatHasOne)
{
    ormis::test::ScratchDir dir;
    const SearchPlaces places{dir / "work", dir / "prefix/bin", (dir / "xdg").string(), ""};
    for (const char* folder : {"work", "xdg/ormis", "prefix/bin", "prefix/share/ormis"})
        fs::create_directories(dir / folder);
    const fs::path work = dir / "work/trans.mdb";
    const fs::path user = dir / "xdg/ormis/trans.mdb";
    const fs::path installed = dir / "prefix/share/ormis/trans.mdb";

    auto choice = findDatabase(places);
    EXPECT_FALSE(choice.found) << "nothing there yet";
    EXPECT_EQ(choice.file, work) << "with nothing found the working directory's is opened, and reported missing";
    EXPECT_EQ(choice.lookedIn, (std::vector<fs::path>{work, user, installed}));

    std::ofstream(installed) << "x";
    EXPECT_EQ(findDatabase(places).file, installed);
    std::ofstream(user) << "x";
    EXPECT_EQ(findDatabase(places).file, user) << "the user's own database outranks the installed one";
    // A folder of that name holds no database: it is passed over, and named among the places.
    fs::create_directory(work);
    choice = findDatabase(places);
    EXPECT_TRUE(choice.found);
    EXPECT_EQ(choice.file, user);
    EXPECT_EQ(choice.passedOver, std::vector<fs::path>{work});
    // Nothing but that folder: it is the file opened, and the engine says it is not a file.
    fs::remove(user);
    fs::remove(installed);
    choice = findDatabase(places);
    EXPECT_FALSE(choice.found);
    EXPECT_EQ(choice.file, work);
    EXPECT_EQ(choice.passedOver, std::vector<fs::path>{work});
}
