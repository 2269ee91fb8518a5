// ormis-transdb speaks the language ormis speaks for the same locale: its help and the
// words about a wrong call, with --lang before the command above the locale.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "oracles.h"

namespace {

struct Said {
    int status = -1;
    std::string firstLines;  // stdout and stderr together, up to the blank line
};

Said runTransdb(const std::string& environment, const std::string& arguments)
{
    const std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + environment + " " +
        ormis::test::shellQuote(TRANSDB_PATH) + " " + arguments + " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.substr(0, out.find("\n\n"))};
}

}  // namespace

TEST(TransdbLanguage, HelpAndWrongCallsFollowTheLocaleRule)
{
    struct Case {
        const char* environment;
        const char* arguments;
        int status;
        const char* begins;
    };
    const Case cases[] = {
        {"", "--help", 0, "Использование:\n  ormis-transdb build ИСТОЧНИК.tsv ФАЙЛ.mdb\n"},
        {"LC_ALL=C.UTF-8", "--help", 0, "Использование:\n"},
        {"LANG=ru_RU.UTF-8", "--help", 0, "Использование:\n"},
        {"LANG=en_US.UTF-8", "--help", 0, "Usage:\n  ormis-transdb build SOURCE.tsv FILE.mdb\n"},
        {"LANG=de_DE.UTF-8", "--help", 0, "Usage:\n"},
        {"LANG=de_DE.UTF-8 LANGUAGE=uk:ru", "--help", 0, "Использование:\n"},
        {"LANG=ru_RU.UTF-8 LANGUAGE=de:en", "--help", 0, "Usage:\n"},
        {"LANG=ru_RU.UTF-8", "--lang en --help", 0, "Usage:\n"},
        {"LANG=en_US.UTF-8", "--lang=ru --help", 0, "Использование:\n"},
        {"LANG=en_US.UTF-8", "make", 2, "ormis-transdb: unknown command “make”."},
        {"LANG=en_US.UTF-8", "build a.tsv", 2, "ormis-transdb: build takes two arguments: SOURCE.tsv FILE.mdb."},
        {"LANG=en_US.UTF-8", "--lang xx --help", 2, "ormis-transdb: unknown language: ru or en, not “xx”."},
        {"", "--lang", 2, "ormis-transdb: неизвестный язык: ru или en, а не «»."},
        {"LANG=fr_FR.UTF-8", "", 2, "ormis-transdb: no command given."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " ormis-transdb " + c.arguments);
        const Said said = runTransdb(c.environment, c.arguments);
        EXPECT_EQ(said.status, c.status);
        EXPECT_EQ(said.firstLines.rfind(c.begins, 0), 0u) << said.firstLines;
    }
}
