// ormis-transdb: the data maintainers' command for the tool's database "trans.mdb",
// shipped beside ormis for those who make a database of their own.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "transdb/commands.h"
#include "transdb/printable.h"
#include "text/message_language.h"

namespace {

const char* const kUsageRussian =
    "Использование:\n"
    "  ormis-transdb build ИСТОЧНИК.tsv ФАЙЛ.mdb\n"
    "                                 записать таблицу «transistor» из TSV в новый файл Jet 3\n"
    "                                 (Access 97, русский текст в кодировке Windows-1251)\n"
    "  ormis-transdb dump ФАЙЛ [ТАБЛИЦА]  без таблицы — перечислить таблицы, с таблицей —\n"
    "                                 вывести её как TSV\n"
    "  ormis-transdb check [--strict] ФАЙЛ\n"
    "                                 проверить, годится ли файл как база данных программы\n"
    "  ormis-transdb --help           эта справка\n"
    "Перед командой можно указать --lang ru или --lang en — язык этой справки; без него язык\n"
    "выбирается по переменным LANGUAGE, LC_ALL, LC_MESSAGES и LANG, как в ormis.\n"
    "\n"
    "Источник — текст UTF-8, ячейки разделены табуляцией. Первая строка называет столбцы\n"
    "с типами: имя:тип, где тип — text(n) (n от 1 до 255 байт, text без размера — 255), memo,\n"
    "byte, integer, long, single, double или boolean (1/0, true/false). Пустая ячейка и \\N — Null.\n"
    "Дробные числа пишутся с точкой (0.25, 1e-3) в любых региональных настройках.\n"
    "В тексте и в именах столбцов \\t, \\n, \\r и \\\\ означают табуляцию, перевод строки,\n"
    "возврат каретки и \\. Байт NUL не допускается нигде; имена столбцов, равные без учёта\n"
    "регистра (в том числе «Ўа» и «ўа»), тоже. Пустые строки в конце файла не учитываются,\n"
    "пустая строка внутри данных — ошибка. Источник и ФАЙЛ.mdb должны быть разными файлами;\n"
    "существующий ФАЙЛ.mdb сохраняет права доступа, символическая ссылка остаётся ссылкой.\n"
    "\n"
    "dump выводит числа в кратчайшей точной записи с точкой, Null — как \\N, а заголовок —\n"
    "в том же виде имя:тип, так что вывод снова годится для build (пустой текст \"\" dump\n"
    "выводит пустой ячейкой, а build читает её как Null).\n"
    "check требует таблицу «transistor» со столбцами transname и beta (текст) и Uke, Ikmax, Ik,\n"
    "Fgr (предельная частота, МГц), Prass (рассеиваемая мощность, мВт) — числа; повторяющиеся\n"
    "и нераспознаваемые имена тоже делают файл негодным. Имена, которых не составит ни одна\n"
    "маркировка (латинские буквы вместо кириллических, пробелы, строчные буквы, неизвестный тип\n"
    "или группа), check называет с номером записи и причиной; с --strict и они делают файл\n"
    "негодным. Число записей сверяется с числом, записанным в описании таблицы: недостача\n"
    "(или лишние записи) — ошибка 3049, файл негоден. Затем check читает файл так, как его\n"
    "читает окно: каждую запись (все столбцы, что окно показывает, её строки и подсказки) и поиск\n"
    "каждого имени маркировки; ошибка чтения (номер, запись, столбец) тоже делает файл негодным.\n"
    "dump читает текст файла Jet 3 в кодировке из переменной MDB_JET3_CHARSET (например\n"
    "MDB_JET3_CHARSET=1251), а без неё — в той, что записана в заголовке файла. check читает\n"
    "файл так же, как программа: старые файлы нередко называют в заголовке 1252 (или ничего),\n"
    "хотя текст в них в 1251, поэтому такой заголовок читается как 1251, если переменная не задана.\n"
    "\n"
    "Код завершения: 0 — успешно, 1 — ошибка или файл не годится, 2 — неверный вызов.\n";

const char* const kUsageEnglish =
    "Usage:\n"
    "  ormis-transdb build SOURCE.tsv FILE.mdb\n"
    "                                 write the table \"transistor\" from TSV to a new Jet 3 file\n"
    "                                 (Access 97, Russian text in Windows-1251)\n"
    "  ormis-transdb dump FILE [TABLE]  without a table, list the tables; with one, print it as TSV\n"
    "  ormis-transdb check [--strict] FILE\n"
    "                                 check whether the file serves as the program's database\n"
    "  ormis-transdb --help           this help\n"
    "--lang ru or --lang en before the command chooses the language of this help; without it\n"
    "the language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as in ormis.\n"
    "\n"
    "The source is UTF-8 text, cells separated by tabs. The first line names the columns with\n"
    "their types: name:type, where type is text(n) (n from 1 to 255 bytes, text without a size is\n"
    "255), memo, byte, integer, long, single, double or boolean (1/0, true/false). An empty cell\n"
    "and \\N are Null. Fractions are written with a point (0.25, 1e-3) whatever the locale.\n"
    "In text and in column names \\t, \\n, \\r and \\\\ stand for a tab, a line feed, a\n"
    "carriage return and \\. A NUL byte is allowed nowhere; neither are column names equal but\n"
    "for case (\"Ўа\" and \"ўа\" among them). Empty lines at the end of the file are ignored;\n"
    "an empty line among the data is an error. The source and FILE.mdb must be different files;\n"
    "an existing FILE.mdb keeps its permissions, and a symbolic link stays a link.\n"
    "\n"
    "dump prints numbers in the shortest exact form with a point, Null as \\N, and the header in\n"
    "the same name:type form, so its output serves build again (dump prints empty text \"\" as an\n"
    "empty cell, which build reads as Null).\n"
    "check requires the table \"transistor\" with the columns transname and beta (text) and Uke,\n"
    "Ikmax, Ik, Fgr (limit frequency, MHz), Prass (dissipated power, mW) as numbers; repeated and\n"
    "unreadable names make the file unfit too. Names no marking composes (Latin letters in place\n"
    "of Cyrillic ones, blanks, small letters, an unknown type or group) check names with the\n"
    "record's number and why; with --strict they make the file unfit too. The number of records\n"
    "is compared with the number the table's definition records: a shortfall (or records past\n"
    "it) is error 3049 and the file is unfit. Then check reads the file as the window does:\n"
    "every record (every column the window shows, its lines and tooltips) and the search for\n"
    "every name the marking composes; a read error (number, record, column) makes the file unfit.\n"
    "dump reads the text of a Jet 3 file in the code page of MDB_JET3_CHARSET (for example\n"
    "MDB_JET3_CHARSET=1251), without it in the one the file's header names. check reads the file\n"
    "as the program does: old files often name 1252 (or nothing) in the header though their text\n"
    "is 1251, so such a header is read as 1251 unless the variable is set.\n"
    "\n"
    "Exit status: 0 success, 1 an error or an unfit file, 2 a wrong call.\n";

// The call's own words in the language; what the commands report stays in Russian.
struct Words {
    const char* usage;
    const char* noCommand;
    const char* buildArguments;
    const char* dumpArguments;
    const char* checkArguments;
    const char* unknownCommand;  // followed by the command
    const char* unknownLanguage;  // followed by the value
};
const Words kRussian{kUsageRussian,
                     "не указана команда.",
                     "build ждёт два аргумента: ИСТОЧНИК.tsv ФАЙЛ.mdb.",
                     "dump ждёт ФАЙЛ и, возможно, ТАБЛИЦУ.",
                     "check ждёт один аргумент: ФАЙЛ (и, возможно, --strict перед ним).",
                     "неизвестная команда «",
                     "неизвестный язык: ru или en, а не «"};
const Words kEnglish{kUsageEnglish,
                     "no command given.",
                     "build takes two arguments: SOURCE.tsv FILE.mdb.",
                     "dump takes FILE and, optionally, TABLE.",
                     "check takes one argument: FILE (and, optionally, --strict before it).",
                     "unknown command “",
                     "unknown language: ru or en, not “"};

int usageError(const Words& words, const std::string& why)
{
    std::cerr << "ormis-transdb: " << transdb::printable(why) << "\n\n" << words.usage;
    return transdb::kExitUsage;
}

std::string closing(const Words& words) { return &words == &kEnglish ? "”." : "»."; }

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // --lang ru|en before the command, else the locale as ormis reads it.
    std::optional<std::string> lang;
    if (!args.empty() && (args[0] == "--lang" || args[0].starts_with("--lang="))) {
        if (args[0] == "--lang") {
            lang = args.size() > 1 ? args[1] : "";
            args.erase(args.begin(), args.begin() + std::min<std::size_t>(2, args.size()));
        } else {
            lang = args[0].substr(7);
            args.erase(args.begin());
        }
    }
    const auto language = ormis::text::languageChosen(lang, ormis::text::localeOfThisProcess());
    const Words& words =
        language.value_or(ormis::text::languageOf(ormis::text::localeOfThisProcess())) == ormis::text::Language::English
        ? kEnglish
        : kRussian;
    if (!language)
        return usageError(words, words.unknownLanguage + *lang + closing(words));
    if (args.empty())
        return usageError(words, words.noCommand);
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << words.usage;
        return transdb::kExitOk;
    }
    if (command == "build") {
        if (args.size() != 3)
            return usageError(words, words.buildArguments);
        return transdb::runBuild(args[1], args[2], std::cout, std::cerr);
    }
    if (command == "dump") {
        if (args.size() != 2 && args.size() != 3)
            return usageError(words, words.dumpArguments);
        return transdb::runDump(args[1], args.size() == 3 ? &args[2] : nullptr, std::cout, std::cerr);
    }
    if (command == "check") {
        const bool strict = args.size() == 3 && args[1] == "--strict";
        if (args.size() != 2 && !strict)
            return usageError(words, words.checkArguments);
        return transdb::runCheck(args.back(), std::cout, std::cerr, strict);
    }
    return usageError(words, words.unknownCommand + command + closing(words));
}
