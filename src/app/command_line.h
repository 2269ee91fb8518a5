// The tool's command line, read before any application object exists, so that nothing but
// the window itself needs a display:
//
//   ormis [--database FILE] [--lang ru|en] [Qt's window options]   the window
//   ormis --name NAME [--database FILE] [--lang ru|en]             the name's marking and parameters
//   ormis --help | --help-all | --version
//
// Qt's own window options (-platform, -style, ...) are set aside for the window's
// application object; --help-all lists them.
#pragma once

#include "window/interface_language.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace ormis::app {

enum class Request { Window, Name, Help, HelpAll, Version, Mistake };

struct CommandLine {
    Request request = Request::Window;
    window::Language language = window::Language::Russian;
    std::optional<std::filesystem::path> database;
    std::optional<std::string> name;
    QString mistake;             // for Request::Mistake: what is wrong, in the language
    QStringList windowOptions;   // Qt's options, in the order given, for the window
};

// The whole line (the program's name first). Nothing is printed and no application object
// is needed: the language comes from --lang, else from the locale.
CommandLine readCommandLine(const QStringList& arguments);

// Help, help-all, version and mistakes answered, in the line's language, with the status
// the program ends with: 0 for the answers, 1 for a mistake (its text on err, then a hint).
int answerAtOnce(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace ormis::app
