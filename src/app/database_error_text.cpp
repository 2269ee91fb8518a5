#include "app/database_error_text.h"

#include "lookup/dao.h"
#include "lookup/error_report.h"
#include "window/interface_language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

namespace ormis::app {
namespace {

struct EngineText {
    jet::ErrorNumber number;
    const char* text;  // %1: what was looked for, in quotes; %2, %3 ...: the other words the engine fills in
};

// The engine's texts, which it writes in Russian, as the translation words them; the subject
// goes where the engine puts it.
constexpr EngineText kEngineTexts[] = {
    {jet::ErrorNumber::FileNotFound, QT_TRANSLATE_NOOP("Engine", "Не удается найти файл %1.")},
    {jet::ErrorNumber::CannotOpen,
     QT_TRANSLATE_NOOP("Engine",
                       "Не удается открыть файл %1. Он уже открыт монопольно другим пользователем или "
                       "нет прав на просмотр его данных.")},
    {jet::ErrorNumber::UnrecognizedFormat, QT_TRANSLATE_NOOP("Engine", "Нераспознаваемый формат базы данных %1.")},
    {jet::ErrorNumber::CannotOpen, QT_TRANSLATE_NOOP("Engine", "Не удается открыть файл %1: не файл, а папка.")},
    {jet::ErrorNumber::CannotOpen,
     QT_TRANSLATE_NOOP("Engine", "Не удается открыть файл %1: не файл, а именованный канал.")},
    {jet::ErrorNumber::CannotOpen, QT_TRANSLATE_NOOP("Engine", "Не удается открыть файл %1: не файл, а устройство.")},
    {jet::ErrorNumber::CannotOpen, QT_TRANSLATE_NOOP("Engine", "Не удается открыть файл %1: не файл, а сокет.")},
    {jet::ErrorNumber::CannotOpen,
     QT_TRANSLATE_NOOP("Engine", "Не удается открыть файл %1: цикл символьных ссылок.")},
    {jet::ErrorNumber::InvalidPath, QT_TRANSLATE_NOOP("Engine", "Не удается открыть файл %1: путь слишком длинный.")},
    {jet::ErrorNumber::Damaged,
     QT_TRANSLATE_NOOP("Engine", "Не удается открыть базу данных %1. Возможно, файл поврежден.")},
    {jet::ErrorNumber::Damaged,
     QT_TRANSLATE_NOOP("Engine",
                       "База данных %1 повреждена: в таблице %2 прочитано записей %3, а её описание "
                       "(страница %4) называет %5.")},
    {jet::ErrorNumber::TableNotFound,
     QT_TRANSLATE_NOOP("Engine",
                       "Не удается найти входную таблицу или запрос %1. Убедитесь, что объект "
                       "существует и его имя введено без ошибок.")},
    {jet::ErrorNumber::ItemNotFound, QT_TRANSLATE_NOOP("Engine", "Элемент не найден в этой коллекции.")},
    {jet::ErrorNumber::NoCurrentRecord, QT_TRANSLATE_NOOP("Engine", "Нет текущей записи.")},
    {jet::ErrorNumber::InvalidArgument, QT_TRANSLATE_NOOP("Engine", "Недопустимый аргумент.")},
};

std::string translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

// The Russian text as a pattern: its %1, %2, ... stand for whatever the engine put there.
QRegularExpression patternOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QString pattern;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*)");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// The engine's own text, or its English wording; one the table lacks stays as the engine has it.
// Of the texts of one number, the one whose wording the engine's text has is taken, with the
// engine's words in its places.
std::string englishText(const jet::JetError& error)
{
    const QString said = QString::fromStdString(error.text);
    for (const EngineText& known : kEngineTexts) {
        if (known.number != error.number)
            continue;
        const QString source = QString::fromUtf8(known.text);
        const auto match = patternOf(source).match(said);
        if (!match.hasMatch())
            continue;
        QString text = QCoreApplication::translate("Engine", known.text);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            text = text.arg(match.captured(i));
        return text.toStdString();
    }
    return error.text;
}

}  // namespace

std::string databaseErrorText(const jet::JetError& error, const lookup::DatabaseChoice& choice)
{
    // The places are told when nothing was found, and when a folder of the name was passed over.
    const auto lookedIn =
        choice.found && choice.passedOver.empty() ? std::vector<std::filesystem::path>{} : choice.lookedIn;
    const std::filesystem::path file = lookup::resolvedPath(choice.file);
    if (window::interfaceLanguage() != window::Language::English)
        return lookup::errorReport(error, file, lookedIn, {}, choice.passedOver);
    jet::JetError english = error;
    english.text = englishText(error);
    const lookup::ReportWords words{translated("Engine", QT_TRANSLATE_NOOP("Engine", "Ошибка")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "Поле")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "Файл")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "Искали")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "папка, пропущена"))};
    return lookup::errorReport(english, file, lookedIn, words, choice.passedOver);
}

}  // namespace ormis::app
