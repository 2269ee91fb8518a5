#include "app/command_line.h"
#include "app/database_argument.h"
#include "app/form1.h"
#include "app/name_report.h"
#include "toolkit/fonts.h"
#include "window/interface_language.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>
#include <memory>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace ormis;
    // The file name as the system's bytes, read before Qt takes its options out of argv.
    const auto databaseBytes = app::databaseArgument(argc, argv);
    // --help, --version and --name need no display: no window-system connection is made for them.
    const app::FirstLook look = app::firstLook(argumentsOf(argc, argv));
    if (!look.windowFree)
        toolkit::readFontConfigurationAhead();
    std::unique_ptr<QCoreApplication> application =
        look.windowFree ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ormis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORMIS_VERSION));
    window::useLanguage(look.language);
    const app::CommandLine line = app::readCommandLine(*application);
    if (line.language != look.language)
        window::useLanguage(line.language);

    const lookup::DatabaseChoice database = line.database
        ? lookup::namedDatabase(databaseBytes.value_or(*line.database))
        : lookup::findDatabase(lookup::placesOfThisProcess(
              lookup::executableFolder(QCoreApplication::applicationDirPath().toStdString())));
    if (line.name)
        return app::printNameReport(*line.name, database, std::cout, std::cerr);

    app::Form1 form;
    form.useDatabase(database);
    if (!form.Form_Load())
        return app::Form1::kDatabaseErrorStatus;
    form.show();
    return QCoreApplication::exec();
}
