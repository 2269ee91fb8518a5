// Counts what damaged copies of a database do to its readers, for the figures of the record:
//   damage_survey TRANS.MDB TRANSDB [COPIES [CHECK-OPTION]]
// Each copy (tests/support/damaged_copies.h, a fixed seed) is judged by `transdb check` and
// read as the window reads it: every name the marking composes searched, its six lines kept.
// Printed: how many copies check calls fit, how many of those answer a name otherwise than the
// whole file does, and how many answer a name the whole file has with "нет в базе данных".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "damaged_copies.h"
#include "window_lookup.h"

namespace {

using namespace ormis;

int checkStatus(const std::string& transdb, const std::string& option, const std::filesystem::path& file)
{
    const std::string command = "'" + transdb + "' check " + option + " '" + file.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Tally {
    std::size_t copies = 0, fit = 0, fitDiffering = 0, fitLosing = 0, losing = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: damage_survey TRANS.MDB TRANSDB [COPIES]\n";
        return 2;
    }
    const std::filesystem::path original = argv[1];
    const std::string transdb = argv[2];
    const std::size_t count = argc > 3 ? std::stoul(argv[3]) : 1000;
    const std::string option = argc > 4 ? argv[4] : "";
    std::ifstream in(original, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::vector<std::string> whole = test::windowAnswers(original);
    const std::string notFound = session::noDataLines()[0] + "\n";  // the first line of a miss

    const auto file = std::filesystem::temp_directory_path() / ("damage-survey-" + std::to_string(::getpid()) + ".mdb");
    std::map<std::string, Tally> byKind;
    for (const test::DamagedCopy& copy : test::makeDamagedCopies(bytes, count, 27)) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << copy.bytes;
        const bool fit = checkStatus(transdb, option, file) == 0;
        const std::vector<std::string> answers = test::windowAnswers(file);
        bool losing = false;
        for (std::size_t i = 0; i < answers.size() && i < whole.size(); ++i)
            losing = losing || (whole[i].rfind(notFound, 0) != 0 && answers[i].rfind(notFound, 0) == 0);
        for (Tally* t : {&byKind[copy.kind], &byKind["all"]}) {
            ++t->copies;
            t->fit += fit;
            t->fitDiffering += fit && answers != whole;
            t->fitLosing += fit && losing;
            t->losing += losing;
        }
    }
    std::filesystem::remove(file);
    std::cout << "| damage | copies | check: fit | fit, answers differently | fit, lost a record | any, a record "
                 "answered \"нет в базе данных\" |\n|---|---|---|---|---|---|\n";
    for (const auto& [kind, t] : byKind)
        std::cout << "| " << kind << " | " << t.copies << " | " << t.fit << " | " << t.fitDiffering << " | "
                  << t.fitLosing << " | " << t.losing << " |\n";
    return 0;
}
