#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace ormis::app {
namespace {

QString said(const char* text) { return QCoreApplication::translate("CommandLine", text); }

struct Options {
    QCommandLineOption database{QStringLiteral("database"),
                                said(QT_TRANSLATE_NOOP("CommandLine", "Открыть этот файл вместо поиска trans.mdb.")),
                                said(QT_TRANSLATE_NOOP("CommandLine", "файл"))};
    QCommandLineOption lang{QStringLiteral("lang"),
                            said(QT_TRANSLATE_NOOP("CommandLine", "Язык окна и сообщений: ru или en.")),
                            said(QT_TRANSLATE_NOOP("CommandLine", "язык"))};
    QCommandLineOption name{QStringLiteral("name"),
                            said(QT_TRANSLATE_NOOP("CommandLine",
                                                   "Вывести цвета точек и параметры транзистора, без окна "
                                                   "(кириллицей или латиницей: kt3107b).")),
                            said(QT_TRANSLATE_NOOP("CommandLine", "обозначение"))};
};

void describe(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(said(QT_TRANSLATE_NOOP(
        "CommandLine", "Определение советского транзистора в корпусе КТ-26 (TO-92) по цветным точкам.")));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.database);
    parser.addOption(options.lang);
    parser.addOption(options.name);
}

std::optional<window::Language> languageAsked(const QCommandLineParser& parser, const Options& options)
{
    if (!parser.isSet(options.lang))
        return window::languageOf(window::localeOfThisProcess());
    return window::languageNamed(parser.value(options.lang).toStdString());
}

}  // namespace

FirstLook firstLook(const QStringList& arguments)
{
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    // Whatever else the line holds: an option unknown here is reported without a display too.
    // Qt's window options are taken by the window's application object before the second
    // reading, so they count only for the window.
    parser.parse(arguments);
    const bool windowFree = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version")) ||
        parser.isSet(options.name);
    return {languageAsked(parser, options).value_or(window::Language::Russian), windowFree};
}

CommandLine readCommandLine(const QCoreApplication& application)
{
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    parser.process(application);
    CommandLine line;
    const auto language = languageAsked(parser, options);
    if (!language) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(said(QT_TRANSLATE_NOOP("CommandLine", "Неизвестный язык «%1»: ru или en."))
                                    .arg(parser.value(options.lang))));
        std::exit(EXIT_FAILURE);
    }
    line.language = *language;
    if (parser.isSet(options.database))
        line.database = std::filesystem::path(parser.value(options.database).toStdString());
    if (parser.isSet(options.name))
        line.name = parser.value(options.name).toStdString();
    return line;
}

}  // namespace ormis::app
