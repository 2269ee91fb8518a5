#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <string_view>

namespace ormis::app {
namespace {

constexpr const char* kContext = "CommandLine";

// Qt's own options for the window's application object, as QGuiApplication and QApplication
// take them (with one dash or two). -name is left out: --name is ours.
struct QtOption {
    const char* name;
    const char* valueName;  // nullptr for a switch
    const char* description;
};
constexpr std::array kQtOptions{
    QtOption{"platform", QT_TRANSLATE_NOOP("CommandLine", "модуль"),
             QT_TRANSLATE_NOOP("CommandLine", "Модуль оконной системы Qt: xcb, wayland, offscreen…")},
    QtOption{"platformpluginpath", QT_TRANSLATE_NOOP("CommandLine", "папка"),
             QT_TRANSLATE_NOOP("CommandLine", "Где искать модули оконной системы.")},
    QtOption{"platformtheme", QT_TRANSLATE_NOOP("CommandLine", "тема"),
             QT_TRANSLATE_NOOP("CommandLine", "Тема оформления рабочего стола.")},
    QtOption{"plugin", QT_TRANSLATE_NOOP("CommandLine", "модуль"),
             QT_TRANSLATE_NOOP("CommandLine", "Загрузить ещё один модуль Qt.")},
    QtOption{"display", QT_TRANSLATE_NOOP("CommandLine", "дисплей"),
             QT_TRANSLATE_NOOP("CommandLine", "Дисплей X11 вместо $DISPLAY.")},
    QtOption{"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "размеры"),
             QT_TRANSLATE_NOOP("CommandLine", "Размер и место окна, как в X11: 100x100+50+50.")},
    QtOption{"geometry", QT_TRANSLATE_NOOP("CommandLine", "размеры"),
             QT_TRANSLATE_NOOP("CommandLine", "То же под X11.")},
    QtOption{"qwindowtitle", QT_TRANSLATE_NOOP("CommandLine", "заголовок"),
             QT_TRANSLATE_NOOP("CommandLine", "Заголовок окна.")},
    QtOption{"title", QT_TRANSLATE_NOOP("CommandLine", "заголовок"),
             QT_TRANSLATE_NOOP("CommandLine", "То же под X11.")},
    QtOption{"qwindowicon", QT_TRANSLATE_NOOP("CommandLine", "значок"),
             QT_TRANSLATE_NOOP("CommandLine", "Значок окна.")},
    QtOption{"icon", QT_TRANSLATE_NOOP("CommandLine", "значок"), QT_TRANSLATE_NOOP("CommandLine", "То же под X11.")},
    QtOption{"style", QT_TRANSLATE_NOOP("CommandLine", "стиль"),
             QT_TRANSLATE_NOOP("CommandLine", "Стиль элементов окна: fusion, windows…")},
    QtOption{"stylesheet", QT_TRANSLATE_NOOP("CommandLine", "файл"),
             QT_TRANSLATE_NOOP("CommandLine", "Таблица стилей Qt.")},
    QtOption{"session", QT_TRANSLATE_NOOP("CommandLine", "сеанс"),
             QT_TRANSLATE_NOOP("CommandLine", "Восстановить сеанс рабочего стола.")},
    QtOption{"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Расположить окно справа налево (для отладки).")},
    QtOption{"sync", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Синхронный обмен с X11 (для отладки).")},
    QtOption{"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Не захватывать мышь и клавиатуру (для отладки).")},
    QtOption{"widgetcount", nullptr,
             QT_TRANSLATE_NOOP("CommandLine", "Сообщить при выходе, сколько элементов окна осталось.")},
    QtOption{"qmljsdebugger", QT_TRANSLATE_NOOP("CommandLine", "порт"),
             QT_TRANSLATE_NOOP("CommandLine", "Отладчик QML/JS (порт:1234[,block]).")},
};

// "-style", "--style" or "--style=fusion": the option, and where its value is.
struct QtOptionFound {
    const QtOption* option = nullptr;
    bool valueAttached = false;
};
QtOptionFound qtOptionOf(const QString& argument)
{
    if (!argument.startsWith(u'-') || argument == QStringLiteral("-") || argument == QStringLiteral("--"))
        return {};
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    const bool attached = equals >= 0;
    if (attached)
        name.truncate(equals);
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name) && (option.valueName || !attached))
            return {&option, attached};
    return {};
}

struct Options {
    explicit Options(window::Language language)
        : database{QStringLiteral("database"), say(language, QT_TRANSLATE_NOOP("CommandLine", "Открыть этот файл вместо поиска trans.mdb.")),
                   say(language, QT_TRANSLATE_NOOP("CommandLine", "файл"))},
          lang{QStringLiteral("lang"), say(language, QT_TRANSLATE_NOOP("CommandLine", "Язык окна и сообщений: ru или en.")),
               say(language, QT_TRANSLATE_NOOP("CommandLine", "язык"))},
          name{QStringLiteral("name"),
               say(language, QT_TRANSLATE_NOOP("CommandLine",
                                               "Вывести цвета точек и параметры транзистора, без окна "
                                               "(кириллицей или латиницей: kt3107b).")),
               say(language, QT_TRANSLATE_NOOP("CommandLine", "обозначение"))}
    {
    }
    static QString say(window::Language language, const char* text) { return window::translated(language, kContext, text); }

    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption helpAll{QStringLiteral("help-all")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption database;
    QCommandLineOption lang;
    QCommandLineOption name;
};

void describe(QCommandLineParser& parser, const Options& options)
{
    parser.addOptions({options.help, options.helpAll, options.version, options.database, options.lang, options.name});
}

QString dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The value options whose value is missing: the parser reports them only in its own (English) words.
std::optional<QString> valueMissing(const QStringList& ours, const Options& options)
{
    if (ours.size() < 2)
        return std::nullopt;
    const QString& last = ours.last();
    for (const QCommandLineOption* option : {&options.database, &options.lang, &options.name})
        if (last == QStringLiteral("--") + option->names().constFirst())
            return last;
    return std::nullopt;
}

QString said(window::Language language, const char* text) { return window::translated(language, kContext, text); }

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine line;
    QStringList ours;
    std::optional<QString> qtValueMissing;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QtOptionFound qt = i == 0 ? QtOptionFound{} : qtOptionOf(arguments[i]);
        if (!qt.option) {
            ours << arguments[i];
            continue;
        }
        // Qt reads "-platform offscreen" but not "--platform=offscreen": handed over in the first form.
        line.windowOptions << QStringLiteral("-") + QLatin1String(qt.option->name);
        if (qt.valueAttached)
            line.windowOptions << arguments[i].mid(arguments[i].indexOf(u'=') + 1);
        else if (qt.option->valueName) {
            if (i + 1 < arguments.size())
                line.windowOptions << arguments[++i];
            else
                qtValueMissing = arguments[i];
        }
    }

    QCommandLineParser parser;
    const Options options(window::Language::Russian);
    describe(parser, options);
    const bool parsed = parser.parse(ours);
    const std::optional<std::string> langValue =
        parser.isSet(options.lang) ? std::optional(parser.value(options.lang).toStdString()) : std::nullopt;
    const auto language = text::languageChosen(langValue, text::localeOfThisProcess());
    line.language = language.value_or(window::languageOf(text::localeOfThisProcess()));

    const auto mistake = [&](const char* text, const QString& what) {
        line.request = Request::Mistake;
        line.mistake = said(line.language, text).arg(what);
        return line;
    };
    if (!parsed) {
        if (!parser.unknownOptionNames().isEmpty())
            return mistake(QT_TRANSLATE_NOOP("CommandLine", "Неизвестный параметр «%1»."),
                           dashed(parser.unknownOptionNames().constFirst()));
        if (const auto missing = valueMissing(ours, options))
            return mistake(QT_TRANSLATE_NOOP("CommandLine", "Параметру «%1» нужно значение."), *missing);
        return mistake(QT_TRANSLATE_NOOP("CommandLine", "Неверная командная строка: %1"), parser.errorText());
    }
    if (qtValueMissing)
        return mistake(QT_TRANSLATE_NOOP("CommandLine", "Параметру «%1» нужно значение."), *qtValueMissing);
    if (!language)
        return mistake(QT_TRANSLATE_NOOP("CommandLine", "Неизвестный язык «%1»: ru или en."), parser.value(options.lang));
    if (!parser.positionalArguments().isEmpty())
        return mistake(QT_TRANSLATE_NOOP("CommandLine", "Лишний аргумент «%1»."), parser.positionalArguments().constFirst());

    if (parser.isSet(options.database))
        line.database = std::filesystem::path(parser.value(options.database).toStdString());
    if (parser.isSet(options.name))
        line.name = parser.value(options.name).toStdString();
    line.request = parser.isSet(options.helpAll) ? Request::HelpAll
        : parser.isSet(options.help)             ? Request::Help
        : parser.isSet(options.version)          ? Request::Version
        : line.name                              ? Request::Name
                                                 : Request::Window;
    return line;
}

namespace {

// Options and their descriptions in two columns, the descriptions wrapped at 79 columns.
void printTable(std::ostream& out, const std::vector<std::pair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    const qsizetype indent = 2 + width + 2;
    constexpr qsizetype kColumns = 79;
    for (const auto& [flags, description] : rows) {
        QString text = QStringLiteral("  ") + flags.leftJustified(width + 2);
        qsizetype column = indent;
        bool first = true;
        for (const QString& word : description.split(u' ', Qt::SkipEmptyParts)) {
            if (!first && column + 1 + word.size() > kColumns) {
                text += u'\n' + QString(indent, u' ');
                column = indent;
                first = true;
            }
            if (!first) {
                text += u' ';
                ++column;
            }
            text += word;
            column += word.size();
            first = false;
        }
        out << text.toStdString() << '\n';
    }
}

QString withValue(const QString& flags, const QString& valueName) { return flags + QStringLiteral(" <") + valueName + u'>'; }

void printHelp(const CommandLine& line, bool all, std::ostream& out)
{
    const window::Language language = line.language;
    const Options options(language);
    out << said(language, QT_TRANSLATE_NOOP("CommandLine", "Использование: ormis [параметры]")).toStdString() << '\n'
        << said(language, QT_TRANSLATE_NOOP("CommandLine",
                                            "Определение советского транзистора в корпусе КТ-26 (TO-92) по цветным точкам."))
               .toStdString()
        << "\n\n"
        << said(language, QT_TRANSLATE_NOOP("CommandLine", "Параметры:")).toStdString() << '\n';
    std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("-h, --help"), said(language, QT_TRANSLATE_NOOP("CommandLine", "Показать эту справку."))},
        {QStringLiteral("--help-all"),
         said(language, QT_TRANSLATE_NOOP("CommandLine", "Показать справку вместе с параметрами окна из Qt."))},
        {QStringLiteral("-v, --version"), said(language, QT_TRANSLATE_NOOP("CommandLine", "Показать версию."))},
    };
    for (const QCommandLineOption* option : {&options.database, &options.lang, &options.name})
        rows.emplace_back(withValue(QStringLiteral("--") + option->names().constFirst(), option->valueName()),
                          option->description());
    printTable(out, rows);
    if (!all)
        return;
    out << '\n'
        << said(language, QT_TRANSLATE_NOOP("CommandLine", "Параметры окна из Qt (с одним дефисом или с двумя):")).toStdString()
        << '\n';
    rows.clear();
    for (const QtOption& option : kQtOptions) {
        const QString flags = QStringLiteral("-") + QLatin1String(option.name);
        rows.emplace_back(option.valueName ? withValue(flags, said(language, option.valueName)) : flags,
                          said(language, option.description));
    }
    printTable(out, rows);
}

}  // namespace

int answerAtOnce(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    switch (line.request) {
    case Request::Help:
    case Request::HelpAll:
        printHelp(line, line.request == Request::HelpAll, out);
        return 0;
    case Request::Version:
        out << "ormis " << ORMIS_VERSION << '\n';
        return 0;
    case Request::Mistake:
        err << "ormis: " << line.mistake.toStdString() << '\n'
            << said(line.language, QT_TRANSLATE_NOOP("CommandLine", "Параметры перечисляет ormis --help.")).toStdString()
            << '\n';
        return 1;
    case Request::Window:
    case Request::Name:
        break;
    }
    return 0;
}

}  // namespace ormis::app
