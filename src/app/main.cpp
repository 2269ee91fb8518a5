#include "app/command_line.h"
#include "app/form1.h"
#include "app/name_report.h"
#include "app/window_application.h"
#include "toolkit/fonts.h"
#include "window/interface_language.h"

#include <QCoreApplication>

#include <iostream>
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

lookup::DatabaseChoice databaseOf(const app::CommandLine& line)
{
    return line.database
        ? lookup::namedDatabase(*line.database)
        : lookup::findDatabase(lookup::placesOfThisProcess(QCoreApplication::applicationDirPath().toStdString()));
}

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ormis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORMIS_VERSION));
}

int printName(int argc, char* argv[], const app::CommandLine& line)
{
    QCoreApplication application(argc, argv);
    nameTheApplication();
    window::useLanguage(line.language);
    return app::printNameReport(*line.name, databaseOf(line), std::cout, std::cerr);
}

// The window's application object sees only the program's name and Qt's own options.
int startWindow(char* program, const app::CommandLine& line)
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
    form.useDatabase(databaseOf(line));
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
    switch (line.request) {
    case app::Request::Window:
        return startWindow(argv[0], line);
    case app::Request::Name:
        return printName(argc, argv, line);
    default:
        return app::answerAtOnce(line, std::cout, std::cerr);
    }
}
