// ormis_coverage: writes the coverage report of the transistor data.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "coverage/coverage_report.h"
#include "lookup/transistor_table.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kUsage = "Использование: ormis_coverage ИСТОЧНИК.tsv ОТЧЁТ.md\n"
                           "Записывает в ОТЧЁТ.md (Markdown) число записей, все имена, которые составляет маркировка,\n"
                           "с отметкой, есть ли у имени запись, и число пустых значений по столбцам.\n"
                           "Код завершения: 0 — успешно, 1 — ошибка, 2 — неверный вызов.\n";

// Through a temporary file beside the target, so that a failed run never
// leaves a half-written report in place of the old one.
bool writeFile(const std::filesystem::path& target, const std::string& text, std::string& error)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "не удалось записать файл «" + temporary.string() + "».";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "не удалось заменить файл «" + target.string() + "»: " + ec.message() + ".";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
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
