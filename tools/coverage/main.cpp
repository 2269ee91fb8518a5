// ormis_coverage: writes the coverage report of the transistor data.
#include <filesystem>
#include <iostream>
#include <string>

#include "coverage/coverage_report.h"
#include "files/replace_file.h"
#include "lookup/transistor_table.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kUsage = "Использование: ormis_coverage ИСТОЧНИК.tsv ОТЧЁТ.md\n"
                           "Записывает в ОТЧЁТ.md (Markdown) число записей, все имена, которые составляет маркировка,\n"
                           "с отметкой, есть ли у имени запись, и число пустых значений по столбцам.\n"
                           "Код завершения: 0 — успешно, 1 — ошибка, 2 — неверный вызов.\n";

// In one step, so that a failed run never leaves a half-written report in place of the old one.
bool writeFile(const std::filesystem::path& target, const std::string& text, std::string& error)
{
    const int err = ormis::files::replaceFile(
        target, [&text](int fd) { return ormis::files::writeAll(fd, text.data(), text.size()); });
    if (err != 0)
        error = "не удалось записать файл «" + target.string() + "»: " + ormis::files::failureReason(err) + ".";
    return err == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (argc != 3) {
        std::cerr << "ormis_coverage: нужны два аргумента.\n\n" << kUsage;
        return kExitUsage;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path target = argv[2];

    transdb::TsvTable table;
    std::string error;
    if (!transdb::readTsvSource(source, ormis::lookup::kTableName, table, error)) {
        std::cerr << "ormis_coverage: " << error << '\n';
        return kExitFailed;
    }
    const auto report = ormis::coverage::coverageReport(table, source.filename().string(), error);
    if (!report) {
        std::cerr << "ormis_coverage: «" << source.string() << "»: " << error << '\n';
        return kExitFailed;
    }
    if (!writeFile(target, *report, error)) {
        std::cerr << "ormis_coverage: " << error << '\n';
        return kExitFailed;
    }
    std::cout << "ormis_coverage: отчёт записан в «" << target.string() << "».\n";
    return kExitOk;
}
