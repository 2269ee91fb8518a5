// The memory transdb build needs beside the file it writes:
//   build_memory_probe TRANSDB [ROWS] [FOLDER]     (10^6 rows in a temporary folder by default)
// writes a TSV of ROWS records of the real table's shape (a name, five numbers, beta), runs
// `transdb build` on it as a child and prints the child's peak resident set (wait4's ru_maxrss)
// beside the sizes of the source and of the file written. The target: peak ≤ 2 × the file.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: build_memory_probe TRANSDB [ROWS] [FOLDER]\n";
        return 2;
    }
    const std::string transdb = argv[1];
    const long rows = argc > 2 ? std::atol(argv[2]) : 1000000;
    const fs::path folder = argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / ("build-memory-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path source = folder / "rows.tsv";
    const fs::path target = folder / "rows.mdb";
    {
        std::ofstream tsv(source, std::ios::binary);
        tsv << "transname:text(20)\tUke:single\tIkmax:single\tIk:single\tFgr:single\tPrass:single\tbeta:text(40)\n";
        for (long i = 0; i < rows; ++i)
            tsv << "КТ" << i << (i % 2 ? "А" : "Б") << '\t' << i % 90 + 10 << '\t' << i % 500 << ".5\t" << i % 300
                << '\t' << i % 1000 << "\t" << i % 700 + 100 << '\t' << i % 80 + 20 << "(-)" << i % 400 + 100 << '\n';
    }
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout))
            ::_exit(126);
        ::execl(transdb.c_str(), "transdb", "build", source.c_str(), target.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "build_memory_probe: transdb build failed (" << status << ")\n";
        return 1;
    }
    const double mb = 1024.0 * 1024.0;
    const double peak = double(usage.ru_maxrss) * 1024.0;
    const double written = double(fs::file_size(target));
    std::printf("rows %ld: source %.1f MB, file %.1f MB, peak RSS %.1f MB = %.2f x the file (target <= 2)\n", rows,
                double(fs::file_size(source)) / mb, written / mb, peak / mb, peak / written);
    if (argc <= 3)
        fs::remove_all(folder);
    return peak <= 2 * written ? 0 : 1;
}
