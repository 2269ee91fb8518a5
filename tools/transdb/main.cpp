// transdb: the data maintainers' command for the tool's database "trans.mdb".
#include <iostream>
#include <string>
#include <vector>

#include "transdb/commands.h"
#include "transdb/printable.h"

namespace {

const char* const kUsage =
    "Использование:\n"
    "  transdb build ИСТОЧНИК.tsv ФАЙЛ.mdb  записать таблицу «transistor» из TSV в новый файл Jet 3\n"
    "                                       (Access 97, русский текст в кодировке Windows-1251)\n"
    "  transdb dump ФАЙЛ [ТАБЛИЦА]          без таблицы — перечислить таблицы, с таблицей — вывести её как TSV\n"
    "  transdb check [--strict] ФАЙЛ        проверить, годится ли файл как база данных программы\n"
    "  transdb --help                       эта справка\n"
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

int usageError(const std::string& why)
{
    std::cerr << "transdb: " << transdb::printable(why) << "\n\n" << kUsage;
    return transdb::kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usageError("не указана команда.");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return transdb::kExitOk;
    }
    if (command == "build") {
        if (args.size() != 3)
            return usageError("build ждёт два аргумента: ИСТОЧНИК.tsv ФАЙЛ.mdb.");
        return transdb::runBuild(args[1], args[2], std::cout, std::cerr);
    }
    if (command == "dump") {
        if (args.size() != 2 && args.size() != 3)
            return usageError("dump ждёт ФАЙЛ и, возможно, ТАБЛИЦУ.");
        return transdb::runDump(args[1], args.size() == 3 ? &args[2] : nullptr, std::cout, std::cerr);
    }
    if (command == "check") {
        const bool strict = args.size() == 3 && args[1] == "--strict";
        if (args.size() != 2 && !strict)
            return usageError("check ждёт один аргумент: ФАЙЛ (и, возможно, --strict перед ним).");
        return transdb::runCheck(args.back(), std::cout, std::cerr, strict);
    }
    return usageError("неизвестная команда «" + command + "».");
}
