#include "app/form1.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    ormis::toolkit::readFontConfigurationAhead();
    QApplication app(argc, argv);
    // The toolkit's own words (message-box buttons, the text boxes' context menu) in Russian
    // too, like everything else the window says; without the translation they stay English.
    QTranslator toolkitWords;
    if (toolkitWords.load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&toolkitWords);
    ormis::app::Form1 form;
    if (!form.Form_Load())
        return 1;
    form.show();
    return app.exec();
}
