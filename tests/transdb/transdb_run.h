// transdb run as a maintainer runs it: the built binary, its output and exit status.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "oracles.h"

namespace ormis::test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline RunResult transdb(const std::vector<std::string>& args, const std::string& locale = "C.UTF-8")
{
    static int calls = 0;
    const auto errFile = std::filesystem::temp_directory_path() /
        ("transdb-test-" + std::to_string(::getpid()) + "-" + std::to_string(++calls) + ".err");
    std::string command = "env LC_ALL=" + shellQuote(locale) + " " + shellQuote(TRANSDB_PATH);
    for (const auto& a : args)
        command += " " + shellQuote(a);
    command += " 2>" + shellQuote(errFile.string());
    RunResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.out.append(buffer, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = slurp(errFile);
    std::filesystem::remove(errFile);
    return r;
}

inline void writeText(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace ormis::test
