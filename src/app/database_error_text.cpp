#include "app/database_error_text.h"

#include "lookup/dao.h"
#include "lookup/error_report.h"
#include "window/interface_language.h"

#include <QCoreApplication>
#include <QString>

namespace ormis::app {
namespace {

struct EngineText {
    jet::ErrorNumber number;
    const char* text;  // %1: what was looked for, in quotes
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
    {jet::ErrorNumber::Damaged,
     QT_TRANSLATE_NOOP("Engine", "Не удается открыть базу данных %1. Возможно, файл поврежден.")},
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

// The engine's own text, or its English wording; one the table lacks stays as the engine has it.
std::string englishText(const jet::JetError& error)
{
    for (const EngineText& known : kEngineTexts)
        if (known.number == error.number) {
            QString text = QCoreApplication::translate("Engine", known.text);
            if (text.contains(QLatin1String("%1")))
                text = text.arg(QString::fromStdString("'" + error.subject + "'"));
            return text.toStdString();
        }
    return error.text;
}

}  // namespace

std::string databaseErrorText(const jet::JetError& error, const lookup::DatabaseChoice& choice)
{
    const auto lookedIn = choice.found ? std::vector<std::filesystem::path>{} : choice.lookedIn;
    const std::filesystem::path file = lookup::resolvedPath(choice.file);
    if (window::interfaceLanguage() != window::Language::English)
        return lookup::errorReport(error, file, lookedIn);
    jet::JetError english = error;
    english.text = englishText(error);
    const lookup::ReportWords words{translated("Engine", QT_TRANSLATE_NOOP("Engine", "Ошибка")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "Поле")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "Файл")),
                                    translated("Engine", QT_TRANSLATE_NOOP("Engine", "Искали"))};
    return lookup::errorReport(english, file, lookedIn, words);
}

}  // namespace ormis::app
