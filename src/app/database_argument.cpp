#include "app/database_argument.h"

#include <string_view>

namespace ormis::app {

std::optional<std::filesystem::path> databaseArgument(int argc, const char* const* argv)
{
    constexpr std::string_view kOption = "--database";
    std::optional<std::filesystem::path> file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == kOption && i + 1 < argc)
            file = std::filesystem::path(argv[++i]);
        else if (argument.size() > kOption.size() && argument.substr(0, kOption.size() + 1) == "--database=")
            file = std::filesystem::path(std::string(argument.substr(kOption.size() + 1)));
    }
    return file;
}

}  // namespace ormis::app
