// The tool itself, started in a folder whose trans.mdb it cannot use: it tells
// why on stderr (the message box is left out offscreen, where nobody could
// close it) and ends with status 1 before its window is shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "lookup_fixture.h"

namespace fs = std::filesystem;

TEST(StartupFailure, EndsWithStatusOneAndTheEnginesReport)
{
#ifndef ORMIS_EXECUTABLE
    GTEST_SKIP() << "the ormis executable is not part of this build";
#else
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        int number;
    };
    // Static, so the cases' plain function pointers can reach it.
    static const ormis::test::Rows kRecord = {
        ormis::test::transistor(std::string("КТ502А"), 25, 1, 1, 1, 1, std::string("b"))};
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, 3024},
        {"a folder of that name", [](const fs::path& f) { fs::create_directory(f); }, 3051},
        {"a text file", [](const fs::path& f) { std::ofstream(f) << std::string(4096, 'x'); }, 3343},
        {"a Jet 3 file cut after its header",
         [](const fs::path& f) {
             ormis::test::writeDb(f, kRecord);
             fs::resize_file(f, 2048);
         },
         3049},
        {"no table transistor",
         [](const fs::path& f) { ormis::test::writeDb(f, kRecord, ormis::test::transistorColumns(), "parts"); }, 3078},
        {"no column Prass, read by the first lookup",
         [](const fs::path& f) {
             auto columns = ormis::test::transistorColumns();
             columns[5].name = "P";
             ormis::test::writeDb(f, kRecord, columns);
         },
         3265},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ormis::test::ScratchDir dir;
        c.make(dir / "trans.mdb");
        const fs::path err = dir / "stderr.txt";
        // The working directory's file is the one found: nothing of the user's may come first,
        // and the messages are Russian whatever the locale of the run.
        const std::string command = "cd '" + dir.path().string() + "' && XDG_DATA_HOME='" + dir.path().string() +
            "' QT_QPA_PLATFORM=offscreen timeout 60 '" + ORMIS_EXECUTABLE + "' --lang ru 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << "124 means it hung";
        std::ifstream in(err);
        const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(said.find("Ошибка " + std::to_string(c.number) + ": "), std::string::npos) << said;
        EXPECT_NE(said.find((dir / "trans.mdb").string()), std::string::npos) << said;
        // Found nowhere, and only then: every place looked in, the working directory's and the user's first.
        const std::string places =
            "\nИскали:\n" + (dir / "trans.mdb").string() + "\n" + (dir / "ormis/trans.mdb").string();
        EXPECT_EQ(said.find(places) != std::string::npos, c.number == 3024) << said;
    }
#endif
}
