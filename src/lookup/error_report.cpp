#include "lookup/error_report.h"

#include <algorithm>

#include "text/utf8.h"

namespace ormis::lookup {

std::string errorReport(const jet::JetError& error, const std::filesystem::path& databaseFile,
                        const std::vector<std::filesystem::path>& lookedIn, const ReportWords& words,
                        const std::vector<std::filesystem::path>& passedOver)
{
    std::string out = words.error + " " + std::to_string(error.code()) + ": " + error.text;
    if (error.number == jet::ErrorNumber::ItemNotFound && !error.subject.empty())
        out += "\n" + words.field + ": " + error.subject;
    const std::string path = text::shownFileName(databaseFile.string());
    if (!path.empty() && out.find(path) == std::string::npos)
        out += "\n" + words.file + ": " + path;
    if (!lookedIn.empty()) {
        out += "\n" + words.lookedIn + ":";
        for (const auto& place : lookedIn) {
            out += "\n" + text::shownFileName(place.string());
            if (std::find(passedOver.begin(), passedOver.end(), place) != passedOver.end())
                out += " — " + words.passedOver;
        }
    }
    return out;
}

}  // namespace ormis::lookup
