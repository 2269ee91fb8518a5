#include "lookup/error_report.h"

namespace ormis::lookup {

std::string errorReport(const jet::JetError& error, const std::filesystem::path& databaseFile)
{
    std::string out = "Ошибка " + std::to_string(error.code()) + ": " + error.text;
    if (error.number == jet::ErrorNumber::ItemNotFound && !error.subject.empty())
        out += "\nПоле: " + error.subject;
    const std::string path = databaseFile.string();
    if (!path.empty() && out.find(path) == std::string::npos)
        out += "\nФайл: " + path;
    return out;
}

}  // namespace ormis::lookup
