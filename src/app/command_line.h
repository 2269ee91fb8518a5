// The tool's command line, read with Qt's parser:
//
//   ormis [--database FILE] [--lang ru|en]      the window
//   ormis --name NAME [--database FILE] [--lang ru|en]   the name's marking and parameters, no window
//   ormis --help | --version
//
// Qt's own window options (-platform, -style, ...) are taken by the window's application
// object before the parser sees the line.
#pragma once

#include "window/interface_language.h"

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

QT_BEGIN_NAMESPACE
class QCoreApplication;
QT_END_NAMESPACE

namespace ormis::app {

struct CommandLine {
    window::Language language = window::Language::Russian;
    std::optional<std::filesystem::path> database;
    std::optional<std::string> name;
};

// Read before any application object exists: the language asked for (--lang, else the
// locale's), and whether the line asks only for what needs no window (--help, --version,
// --name), so that no display is needed for it.
struct FirstLook {
    window::Language language;
    bool windowFree;
};
FirstLook firstLook(const QStringList& arguments);

// The whole line, once the application object and the language are in place. --help,
// --version and a line the parser rejects end the program here, as Qt's parser does (0 and
// 1); so does a --lang other than ru or en (1).
CommandLine readCommandLine(const QCoreApplication& application);

}  // namespace ormis::app
