#include "lookup/error_report.h"

namespace ormis::lookup {

std::string errorReport(const jet::JetError& error, const std::filesystem::path& databaseFile,
                        const std::vector<std::filesystem::path>& lookedIn, const ReportWords& words)
{
    std::string out = words.error + " " + std::to_string(error.code()) + ": " + error.text;
    if (error.number == jet::ErrorNumber::ItemNotFound && !error.subject.empty())
        out += "\n" + words.field + ": " + error.subject;
    const std::string path = databaseFile.string();
    if (!path.empty() && out.find(path) == std::string::npos)
        out += "\n" + words.file + ": " + path;
    if (!lookedIn.empty()) {
        out += "\n" + words.lookedIn + ":";
        for (const auto& place : lookedIn)
            out += "\n" + place.string();
    }
    return out;
}

}  // namespace ormis::lookup
