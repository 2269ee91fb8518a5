#include "app/window_application.h"

#include <cstdio>
#include <cstdlib>

namespace ormis::app {
namespace {

window::Language spokenLanguage = window::Language::Russian;
QtMessageHandler previousHandler = nullptr;

// Qt's fatal message while the application object is made: no platform plugin could start,
// which with the desktop's plugins means no display answered.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    const QString text = window::translated(
        spokenLanguage, "CommandLine",
        QT_TRANSLATE_NOOP("CommandLine", "Окну нужен дисплей, но подключиться к нему не удалось (DISPLAY, "
                                         "WAYLAND_DISPLAY). Без дисплея работают --name, --help и --version."));
    std::fprintf(stderr, "ormis: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
}

}  // namespace

std::unique_ptr<QApplication> openWindowApplication(int& argc, char** argv, window::Language language)
{
    spokenLanguage = language;
    previousHandler = qInstallMessageHandler(onMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return application;
}

}  // namespace ormis::app
