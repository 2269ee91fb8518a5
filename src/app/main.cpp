#include "app/command_line.h"
#include "app/database_argument.h"
#include "app/form1.h"
#include "app/name_report.h"
#include "app/window_application.h"
#include "toolkit/fonts.h"
#include "window/interface_language.h"

#include <QCoreApplication>

#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace {

using namespace ormis;

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// `bytes` is --database's file name as the system gave it, which may not be text.
lookup::DatabaseChoice databaseOf(const app::CommandLine& line, const std::optional<std::filesystem::path>& bytes)
{
    return line.database
        ? lookup::namedDatabase(bytes.value_or(*line.database))
        : lookup::findDatabase(lookup::placesOfThisProcess(
              lookup::executableFolder(QCoreApplication::applicationDirPath().toStdString())));
}

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ormis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORMIS_VERSION));
}

int printName(int argc, char* argv[], const app::CommandLine& line, const std::optional<std::filesystem::path>& bytes)
{
    QCoreApplication application(argc, argv);
    nameTheApplication();
    window::useLanguage(line.language);
    return app::printNameReport(*line.name, databaseOf(line, bytes), std::cout, std::cerr);
}

// The window's application object sees only the program's name and Qt's own options.
int startWindow(char* program, const app::CommandLine& line, const std::optional<std::filesystem::path>& bytes)
{
    std::vector<QByteArray> texts;
    for (const QString& option : line.windowOptions)
        texts.push_back(option.toLocal8Bit());
    std::vector<char*> windowArgv{program};
    for (QByteArray& text : texts)
        windowArgv.push_back(text.data());
    windowArgv.push_back(nullptr);
    int windowArgc = static_cast<int>(windowArgv.size()) - 1;

    toolkit::readFontConfigurationAhead();
    const auto application = app::openWindowApplication(windowArgc, windowArgv.data(), line.language);
    nameTheApplication();
    window::useLanguage(line.language);

    app::Form1 form;
    form.useDatabase(databaseOf(line, bytes));
    if (!form.Form_Load())
        return app::Form1::kDatabaseErrorStatus;
    form.show();
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Read before any application object exists: errors, --help, --version and --name need no display.
    const app::CommandLine line = app::readCommandLine(argumentsOf(argc, argv));
    // The file name as the system's bytes, read before Qt takes its options out of argv.
    const auto databaseBytes = app::databaseArgument(argc, argv);
    switch (line.request) {
    case app::Request::Window:
        return startWindow(argv[0], line, databaseBytes);
    case app::Request::Name:
        return printName(argc, argv, line, databaseBytes);
    default:
        return app::answerAtOnce(line, std::cout, std::cerr);
    }
}
