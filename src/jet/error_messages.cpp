#include "jet/error_messages.h"

#include <sys/stat.h>

#include "text/utf8.h"

namespace ormis::jet {
namespace {

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string quotedPath(const std::filesystem::path& path) { return inQuotes(text::shownFileName(path.string())); }

JetError make(ErrorNumber number, std::string text, std::string subject)
{
    return JetError{number, std::move(text), std::move(subject)};
}

}  // namespace

JetError fileNotFoundError(const std::filesystem::path& path)
{
    return make(ErrorNumber::FileNotFound, "Не удается найти файл " + quotedPath(path) + ".", path.string());
}

JetError cannotOpenError(const std::filesystem::path& path)
{
    return make(ErrorNumber::CannotOpen,
                "Не удается открыть файл " + quotedPath(path) +
                    ". Он уже открыт монопольно другим пользователем или нет прав на просмотр его данных.",
                path.string());
}

JetError notAFileError(const std::filesystem::path& path, unsigned fileType)
{
    const char* what = fileType == S_IFDIR ? "папка"
        : fileType == S_IFIFO              ? "именованный канал"
        : fileType == S_IFSOCK             ? "сокет"
        : fileType == S_IFCHR || fileType == S_IFBLK ? "устройство"
                                                     : "не обычный файл";
    return make(ErrorNumber::CannotOpen,
                "Не удается открыть файл " + quotedPath(path) + ": не файл, а " + what + ".", path.string());
}

JetError symlinkLoopError(const std::filesystem::path& path)
{
    return make(ErrorNumber::CannotOpen, "Не удается открыть файл " + quotedPath(path) + ": цикл символьных ссылок.",
                path.string());
}

JetError pathTooLongError(const std::filesystem::path& path)
{
    return make(ErrorNumber::InvalidPath, "Не удается открыть файл " + quotedPath(path) + ": путь слишком длинный.",
                path.string());
}

JetError unrecognizedFormatError(const std::filesystem::path& path)
{
    return make(ErrorNumber::UnrecognizedFormat, "Нераспознаваемый формат базы данных " + quotedPath(path) + ".",
                path.string());
}

JetError damagedError(const std::filesystem::path& path, std::uint32_t page, std::uint32_t offset)
{
    JetError e = make(ErrorNumber::Damaged,
                      "Не удается открыть базу данных " + quotedPath(path) + ". Возможно, файл поврежден.",
                      path.string());
    e.page = page;
    e.offset = offset;
    return e;
}

JetError rowCountError(const std::filesystem::path& path, std::string_view tableName, std::uint32_t page,
                       std::uint32_t found, std::uint32_t recorded)
{
    JetError e = make(ErrorNumber::Damaged,
                      "База данных " + quotedPath(path) + " повреждена: в таблице " + inQuotes(tableName) +
                          " прочитано записей " + std::to_string(found) + ", а её описание (страница " +
                          std::to_string(page) + ") называет " + std::to_string(recorded) + ".",
                      path.string());
    e.page = page;
    return e;
}

JetError tableNotFoundError(std::string_view tableName)
{
    return make(ErrorNumber::TableNotFound,
                "Не удается найти входную таблицу или запрос " + inQuotes(tableName) +
                    ". Убедитесь, что объект существует и его имя введено без ошибок.",
                std::string(tableName));
}

JetError itemNotFoundError(std::string_view columnName)
{
    return make(ErrorNumber::ItemNotFound, "Элемент не найден в этой коллекции.", std::string(columnName));
}

JetError noCurrentRecordError() { return make(ErrorNumber::NoCurrentRecord, "Нет текущей записи.", {}); }

JetError invalidArgumentError(std::string_view what)
{
    return make(ErrorNumber::InvalidArgument, "Недопустимый аргумент.", std::string(what));
}

}  // namespace ormis::jet
