// transdb run as a maintainer runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "jet/write/jet3_writer.h"
#include "lookup_fixture.h"
#include "transdb_run.h"
#include "writer_test_support.h"

namespace ormis::test {
namespace {

using jet::ColumnType;
using jet::Value;

// "ru_RU.UTF-8" is listed by `locale -a` as ru_RU.utf8.
bool haveLocale(const std::string& name)
{
    std::string pattern = name.substr(0, name.find('.')) + "\\.utf-?8";
    std::string out;
    return runCommand("locale -a 2>/dev/null | grep -qiE " + shellQuote("^" + pattern + "$"), out);
}

const std::string kHeader =
    "transname:text(20)\tUke:single\tIkmax:single\tIk:single\tFgr:single\tPrass:single\tbeta:text(40)\t"
    "structure:text(20)\tsource:memo\tnotes:memo\tn:long\td:double\tok:boolean\n";

TEST(Transdb, BuildThenDumpIsExactInEveryLocale)
{
    // source line -> the line dump prints for it
    const std::pair<std::string, std::string> lines[] = {
        {"КТ502Г\t40\t350\t150\t\t350\t80(-)240\tp-n-p\thttps://x.ru/kt502g\tUкэ0 «40 В»\t7\t0.1\t1",
         "КТ502Г\t40\t350\t150\t\\N\t350\t80(-)240\tp-n-p\thttps://x.ru/kt502g\tUкэ0 «40 В»\t7\t0.1\t1"},
        {"КТ3102А\t2.50\t1e-3\t-3\t0.5\t3.4028235e38\t100(-)250\tn-p-n\t\\N\ttab\\there\\nline\\\\end\t-2147483648\t"
         "1.7976931348623157e308\t0",
         "КТ3102А\t2.5\t0.001\t-3\t0.5\t3.4028235e+38\t100(-)250\tn-p-n\t\\N\ttab\\there\\nline\\\\end\t"
         "-2147483648\t1.7976931348623157e+308\t0"},
        {"\t\t\t\t\t\t\t\t\t\t\t\t0", "\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t0"},
        {"a\\b\t0.30000001\t0.1\t1\t1\t1\t\t\t\t\\N\t0\t0.30000000000000004\ttrue",
         "a\\\\b\t0.3\t0.1\t1\t1\t1\t\\N\t\\N\t\\N\t\\N\t0\t0.30000000000000004\t1"},
    };
    std::string source = kHeader;
    std::string expected = kHeader;
    for (const auto& [in, out] : lines) {
        source += in + "\n";
        expected += out + "\n";
    }
    ScratchDir dir;
    writeText(dir / "t.tsv", source);
    for (const std::string locale : {"C.UTF-8", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(locale);
        if (!haveLocale(locale)) {
            std::cout << "[  SKIPPED ] locale " << locale << " is not generated (./test generates it)\n";
            continue;
        }
        const RunResult build = transdb({"build", (dir / "t.tsv").string(), (dir / "t.mdb").string()}, locale);
        ASSERT_EQ(build.status, 0) << build.err;
        EXPECT_NE(build.out.find("записей: 4"), std::string::npos) << build.out;
        const RunResult dump = transdb({"dump", (dir / "t.mdb").string(), "transistor"}, locale);
        ASSERT_EQ(dump.status, 0) << dump.err;
        EXPECT_EQ(dump.out, expected);
        const RunResult tables = transdb({"dump", (dir / "t.mdb").string()}, locale);
        EXPECT_EQ(tables.out, "transistor\n");
        // dump's output is itself a source that builds the same table
        writeText(dir / "again.tsv", dump.out);
        ASSERT_EQ(transdb({"build", (dir / "again.tsv").string(), (dir / "again.mdb").string()}).status, 0);
        EXPECT_EQ(transdb({"dump", (dir / "again.mdb").string(), "transistor"}).out, expected);
    }
}

TEST(Transdb, UsageErrorsExitTwo)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"no command", {}, "не указана команда"},
        {"unknown command", {"make"}, "неизвестная команда «make»"},
        {"build with one argument", {"build", "a.tsv"}, "build ждёт два аргумента"},
        {"dump without a file", {"dump"}, "dump ждёт ФАЙЛ"},
        {"check with two files", {"check", "a", "b"}, "check ждёт один аргумент"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const RunResult r = transdb(k.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Использование:"), std::string::npos);
    }
    const RunResult help = transdb({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("transdb build ИСТОЧНИК.tsv ФАЙЛ.mdb"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
}

TEST(Transdb, BuildFailuresExitOneNameFileAndLineAndLeaveNothing)
{
    struct Case {
        const char* name;
        std::string source;  // empty: no source file at all
        const char* message;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"missing source", "", "Не удалось открыть файл"},
        {"type not known", "transname:varchar\n", "s.tsv», строка 1: в заголовке «transname:varchar» неизвестный тип"},
        {"no type", "transname\n", "заголовок «transname» должен иметь вид имя:тип"},
        {"text size out of range", "a:text(300)\n", "размер текста должен быть от 1 до 255"},
        {"comma decimal", "a:text(5)\tUke:single\nКТ\t1,5\n",
         "строка 2, столбец «Uke»: «1,5» — ожидается число одинарной точности с точкой"},
        {"integer out of range", "n:integer\n40000\n",
         "строка 2, столбец «n»: «40000» — ожидается целое число от -32768"},
        {"cell count", "a:text\tb:long\nx\t1\ny\n", "строка 3: 1 ячеек вместо 2"},
        {"text too long", "a:text(3)\nabc\nКТ315\n",
         "s.tsv», строка 3, столбец «a»: длина 5 байт больше размера поля 3"},
        {"character outside 1251", "a:text\n日本\n",
         "s.tsv», строка 2, столбец «a»: символа «日» нет в кодовой странице 1251"},
        {"duplicate column names", "a:long\tA:long\n", "s.tsv», строка 1: Столбец «A» указан дважды"},
        {"duplicate under the engine's folding", "Ўа:text\tўА:text\nx\ty\n", "строка 1: Столбец «ўА» указан дважды"},
        {"column name too long", std::string(65, 'n') + ":long\n", "строка 1: Столбец «nnn"},
        {"NUL in a value", "a:text\nx\0y\n"s, "s.tsv», строка 2: байт NUL (\\x00) недопустим"},
        {"NUL as the first byte", "\0a:text\n"s, "строка 1: байт NUL (\\x00) недопустим"},
        {"NUL in a column name", "a\0b:text\nx\n"s, "строка 1: байт NUL (\\x00)"},
        {"invalid byte", "a:text\nx\xFFy\n", "строка 2: байт \\xFF — текст не в кодировке UTF-8"},
        {"raw CR inside a cell", "a:single\nab\rc\n", "строка 2, столбец «a»: «ab\\rc» — ожидается"},
        {"blank line inside the data", "a:text\tb:long\nx\t1\n\ny\t2\n", "строка 3: пустая строка внутри данных"},
        {"UTF-16 with its mark",
         "\xFF\xFE"
         "a\0:\0t\0e\0x\0t\0\n\0"s,
         "s.tsv», строка 1: похоже на UTF-16 — сохраните файл в UTF-8"},
        {"UTF-16 without a mark", "a\0:\0t\0e\0x\0t\0\n\0x\0\n\0"s, "похоже на UTF-16 — сохраните файл в UTF-8"},
    };
    ScratchDir dir;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto source = dir / "s.tsv";
        std::filesystem::remove(source);
        if (!k.source.empty())
            writeText(source, k.source);
        const RunResult r = transdb({"build", source.string(), (dir / "out.mdb").string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\r'), std::string::npos) << "non-printing characters are shown escaped";
        EXPECT_EQ(namesIn(dir.path()),
                  k.source.empty() ? std::vector<std::string>{} : std::vector<std::string>{"s.tsv"});
    }
    writeText(dir / "s.tsv", "a:text\nx\n");
    const RunResult r = transdb({"build", (dir / "s.tsv").string(), (dir / "no-folder" / "out.mdb").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ошибка 3026"), std::string::npos) << r.err;
}

// Sources and targets on disk: what build does with them and what it leaves.
TEST(Transdb, BuildTakesCareOfItsFiles)
{
    struct Case {
        const char* name;
        std::string source;
        std::function<std::string(const std::filesystem::path&)> prepare;  // makes the files; returns the target
        int status;
        const char* says;  // in stdout on success, stderr on failure
        std::function<void(const std::filesystem::path&)> afterwards;
    };
    const auto sourceIntact = [](const std::filesystem::path& dir) { EXPECT_EQ(slurp(dir / "s.tsv"), "a:text\nx\n"); };
    const Case cases[] = {
        {"source and target the same file", "a:text\nx\n", [](auto& d) { return (d / "s.tsv").string(); }, 1,
         "это сам источник", sourceIntact},
        {"target a link to the source", "a:text\nx\n",
         [](auto& d) {
             std::filesystem::create_symlink("s.tsv", d / "link.mdb");
             return (d / "link.mdb").string();
         },
         1, "это сам источник", sourceIntact},
        {"a folder as the source", "",
         [](auto& d) {
             std::filesystem::create_directory(d / "s.tsv");
             return (d / "out.mdb").string();
         },
         1, "s.tsv» — папка, а не файл TSV", [](auto& d) { EXPECT_FALSE(std::filesystem::exists(d / "out.mdb")); }},
        {"existing target keeps its mode", "a:text\nx\n",
         [](auto& d) {
             writeText(d / "out.mdb", "old");
             ::chmod((d / "out.mdb").c_str(), 0600);
             return (d / "out.mdb").string();
         },
         0, "записей: 1",
         [](auto& d) {
             struct stat st {};
             ::stat((d / "out.mdb").c_str(), &st);
             EXPECT_EQ(st.st_mode & 07777, 0600u);
         }},
        {"a symlink target is written through", "a:text\nx\n",
         [](auto& d) {
             writeText(d / "real.mdb", "old");
             std::filesystem::create_symlink("real.mdb", d / "link.mdb");
             return (d / "link.mdb").string();
         },
         0, "записей: 1",
         [](auto& d) {
             EXPECT_TRUE(std::filesystem::is_symlink(d / "link.mdb"));
             EXPECT_NE(slurp(d / "real.mdb"), "old");
         }},
        {"trailing blank lines, one column",
         "a:text\nx\n\n\r\n\n",
         [](auto& d) { return (d / "out.mdb").string(); },
         0,
         "записей: 1",
         {}},
        {"trailing blank lines, two columns",
         "a:text\tb:long\nx\t1\n\n\n",
         [](auto& d) { return (d / "out.mdb").string(); },
         0,
         "записей: 1",
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScratchDir dir;
        if (!k.source.empty())
            writeText(dir / "s.tsv", k.source);
        const std::string target = k.prepare(dir.path());
        const RunResult r = transdb({"build", (dir / "s.tsv").string(), target});
        EXPECT_EQ(r.status, k.status) << r.err;
        const std::string& said = k.status == 0 ? r.out : r.err;
        EXPECT_NE(said.find(k.says), std::string::npos) << said;
        for (const auto& name : namesIn(dir.path()))
            EXPECT_NE(name.front(), '.') << "a temporary file stayed: " << name;
        if (k.afterwards)
            k.afterwards(dir.path());
    }
}

// Names and values holding the characters dump escapes come back as they went.
TEST(Transdb, DumpThenBuildThenDumpIsIdentical)
{
    const std::string source = "a\\\\b:text(20)\tt\\tab:text(20)\tn\\nl:memo\tc\\rr:text(20)\n"
                               "x\\\\y\tx\\ty\tx\\ny\tx\\ry\n"
                               "\\\\\\\\\t\\t\t\\n\\r\t\\N\n";
    ScratchDir dir;
    writeText(dir / "s.tsv", source);
    ASSERT_EQ(transdb({"build", (dir / "s.tsv").string(), (dir / "1.mdb").string()}).status, 0);
    const RunResult first = transdb({"dump", (dir / "1.mdb").string(), "transistor"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, source);
    writeText(dir / "again.tsv", first.out);
    ASSERT_EQ(transdb({"build", (dir / "again.tsv").string(), (dir / "2.mdb").string()}).status, 0);
    EXPECT_EQ(transdb({"dump", (dir / "2.mdb").string(), "transistor"}).out, first.out);
    const RunResult names = transdb({"dump", (dir / "1.mdb").string()});
    EXPECT_EQ(names.out, "transistor\n");
}

// Replaces the one occurrence of `marker` in the file's bytes.
void patchBytes(const std::filesystem::path& file, const std::string& marker, const std::string& bytes)
{
    std::string data = slurp(file);
    const auto at = data.find(marker);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(data.find(marker, at + 1), std::string::npos);
    data.replace(at, marker.size(), bytes);
    writeText(file, data);
}

TEST(Transdb, CheckSaysWhetherTheFileCanServe)
{
    const std::vector<jet::ColumnSpec> good = {{"transname", ColumnType::Text, 20}, {"Uke", ColumnType::Single},
                                               {"Ikmax", ColumnType::Single},       {"Ik", ColumnType::Single},
                                               {"Fgr", ColumnType::Double},         {"Prass", ColumnType::Long},
                                               {"beta", ColumnType::Text, 40},      {"notes", ColumnType::Memo}};
    auto row = [](Value name) {
        return std::vector<Value>{name, 1.0f, 2.0f, 3.0f, 4.0, std::int32_t{5}, std::string("1(2)3"), jet::Null{}};
    };
    auto withColumn = [&](std::size_t i, jet::ColumnSpec c) {
        auto cols = good;
        cols[i] = c;
        return cols;
    };
    auto rowWith = [&](std::size_t i, Value v) {
        auto r = row(std::string("КТ315А"));
        r[i] = v;
        return r;
    };
    struct Case {
        const char* name;
        jet::TableSpec table;
        std::vector<std::vector<Value>> rows;
        int status;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"fit, with a NULL name",
         {"transistor", good},
         {row(std::string("КТ315А")), row(jet::Null{}), row(std::string("КТ315Б"))},
         0,
         {"Записей: 3.", "Записей без имени (Null): 1", "Повторяющихся имён нет.",
          "  remark: столбца нет — окно покажет строки без подсказок",
          "Итог: файл годится как база данных программы."}},
        {"with the tooltips' columns",
         {"transistor", withColumn(7, {"remark", ColumnType::Memo})},
         {},
         0,
         {"  remark — MEMO: годится (для подсказок окна)", "  source: столбца нет", "Итог: файл годится"}},
        {"table name in other case", {"TRANSISTOR", good}, {}, 0, {"Записей: 0.", "Итог: файл годится"}},
        {"no such table", {"parts", good}, {}, 1, {"нет таблицы «transistor»"}},
        {"Fgr missing",
         {"transistor", withColumn(4, {"F", ColumnType::Double})},
         {},
         1,
         {"  Fgr: столбца нет", "Итог: файл не годится"}},
        {"beta as a number",
         {"transistor", withColumn(6, {"beta", ColumnType::Long})},
         {rowWith(6, std::int32_t{7})},
         1,
         {"  beta — длинное целое: нужен текст"}},
        {"Uke as text",
         {"transistor", withColumn(1, {"Uke", ColumnType::Text})},
         {rowWith(1, std::string("25"))},
         1,
         {"  Uke — текстовый: нужно число"}},
        {"duplicates",
         {"transistor", good},
         {row(std::string("КТ315А")), row(std::string("КТ315Б")), row(std::string("КТ315А")),
          row(std::string("КТ315А"))},
         1,
         {"Повторяющиеся имена: КТ315А (3).", "Итог: файл не годится"}},
    };
    ScratchDir dir;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto file = dir / "trans.mdb";
        ASSERT_TRUE(jet::writeJet3(file, k.table, k.rows).ok());
        const RunResult r = transdb({"check", file.string()});
        EXPECT_EQ(r.status, k.status) << r.out << r.err;
        for (const auto& s : k.says)
            EXPECT_NE(r.out.find(s), std::string::npos) << "missing: " << s << "\n" << r.out;
    }

    // 0x98 is no character in 1251: a name holding it can never be typed or matched.
    const auto file = dir / "undecodable.mdb";
    ASSERT_TRUE(jet::writeJet3(file, {"transistor", good}, {row(std::string("КТ#@#"))}).ok());
    patchBytes(file, "#@#", "\x98\x98\x98");
    const RunResult r = transdb({"check", file.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Имена с нераспознаваемыми символами: запись 1"), std::string::npos) << r.out;

    writeText(dir / "not.mdb", std::string(4096, 'x'));
    const RunResult foreign = transdb({"check", (dir / "not.mdb").string()});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_NE(foreign.err.find("Ошибка 3343"), std::string::npos) << foreign.err;
    const RunResult missing = transdb({"dump", (dir / "undecodable.mdb").string(), "parts"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Ошибка 3078"), std::string::npos) << missing.err;
}

// A record whose name no marking composes is never found by the window: check names it, its
// record and why, as a warning; --strict makes the file unfit for it. Duplicates stay an error.
TEST(Transdb, CheckTellsOfNamesNoMarkingComposes)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string why;  // empty: a name the marking composes
    };
    const Case cases[] = {
        {"composed", "КТ502А", ""},
        {"Latin look-alikes", "KT502A", "латинские буквы K, T, A вместо кириллических (маркировка составляет «КТ502А»)"},
        {"a trailing blank", "КТ502А ", "пробелы (маркировка составляет «КТ502А»)"},
        {"a blank inside", "КТ 502А", "пробелы (маркировка составляет «КТ502А»)"},
        {"small letters", "кт502а", "строчные буквы (маркировка составляет «КТ502А»)"},
        {"small Latin letters", "kt502a", "латинские буквы k, t, a вместо кириллических, строчные буквы (маркировка "
                                          "составляет «КТ502А»)"},
        {"unknown type", "XYZ", "неизвестный тип"},
        {"unknown letter", "КТ502Я", "неизвестная группа «Я» у типа «КТ502»"},
    };
    ScratchDir dir;
    const auto file = dir / "trans.mdb";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeDb(file, {transistor(std::string("КТ3102Б"), 1, 2, 3, 4, 5, std::string("b")),
                       transistor(c.stored, 1, 2, 3, 4, 5, std::string("b"))});
        const RunResult plain = transdb({"check", file.string()});
        const RunResult strict = transdb({"check", "--strict", file.string()});
        if (c.why.empty()) {
            EXPECT_EQ(plain.status, 0) << plain.out;
            EXPECT_EQ(strict.status, 0) << strict.out;
            EXPECT_NE(plain.out.find("Все имена составляет маркировка."), std::string::npos) << plain.out;
            continue;
        }
        const std::string line = "\n  запись 2 «" + c.stored + "»: " + c.why + "\n";
        EXPECT_EQ(plain.status, 0) << plain.out;
        EXPECT_NE(plain.out.find("Предупреждение: имена, которых не составит ни одна маркировка"), std::string::npos)
            << plain.out;
        EXPECT_NE(plain.out.find(line), std::string::npos) << plain.out;
        EXPECT_NE(plain.out.find("Итог: файл годится"), std::string::npos) << plain.out;
        EXPECT_EQ(strict.status, 1) << strict.out;
        EXPECT_NE(strict.out.find(line), std::string::npos) << strict.out;
        EXPECT_NE(strict.out.find("Итог: файл не годится"), std::string::npos) << strict.out;
    }
    // A byte of a stored name changed in the file: the record reads, under a name nobody can choose.
    writeDb(file, {transistor(std::string("КТ3102Б"), 1, 2, 3, 4, 5, std::string("b")),
                   transistor(std::string("КТ502Б"), 1, 2, 3, 4, 5, std::string("b"))});
    patchBytes(file, "\xCA\xD2\x35\x30\x32\xC1", "\xCA\xD2\x35\x30\x32\xDF");
    const RunResult changed = transdb({"check", "--strict", file.string()});
    EXPECT_EQ(changed.status, 1) << changed.out;
    EXPECT_NE(changed.out.find("запись 2 «КТ502Я»: неизвестная группа «Я» у типа «КТ502»"), std::string::npos) << changed.out;
    // Duplicates fail with or without --strict, as they always have.
    writeDb(file, {transistor(std::string("КТ3102Б"), 1, 2, 3, 4, 5, std::string("b")),
                   transistor(std::string("КТ3102Б"), 1, 2, 3, 4, 5, std::string("b"))});
    EXPECT_EQ(transdb({"check", file.string()}).status, 1);
}

// transdb build killed (-9) at random moments, a few times: the target is the old file or the
// complete new one, and the folder holds nothing else (a whole file named for the two calls
// between its link and its rename is removed by the next build).
TEST(Transdb, AKilledBuildLeavesNoFile)
{
    ScratchDir dir;
    std::string tsv = "transname:text(20)\tUke:single\tnote:memo\n";
    for (int i = 0; i < 40000; ++i)
        tsv += "КТ" + std::to_string(i) + "\t" + std::to_string(i % 97) + "\tзапись " + std::to_string(i) + "\n";
    writeText(dir / "s.tsv", tsv);
    writeText(dir / "trans.mdb", "old");
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(TRANSDB_PATH, "transdb", "build", (dir / "s.tsv").c_str(), (dir / "trans.mdb").c_str(), nullptr);
            ::_exit(127);
        }
        ::usleep(static_cast<useconds_t>(random() % 90000));  // the build takes about 90 ms
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        auto names = namesIn(dir.path());
        if (names.size() == 3) {
            ASSERT_EQ(transdb({"build", (dir / "s.tsv").string(), (dir / "trans.mdb").string()}).status, 0);
        }
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"s.tsv", "trans.mdb"}));
        const std::string now = slurp(dir / "trans.mdb");
        EXPECT_TRUE(now == "old" || now.size() > 100000) << now.size() << " bytes";
    }
}

// A memo the window would show in a tooltip lies on a page that is gone: check
// says which record and which column, with the engine's number.
TEST(Transdb, CheckNamesTheRecordAndColumnItCannotRead)
{
    const auto row = [](const char* name, std::string remark) {
        return annotatedTransistor(name, {25.0f, jet::Null{}, jet::Null{}, jet::Null{}, jet::Null{}, jet::Null{}},
                                   std::move(remark), jet::Null{});
    };
    std::string longRemark;
    for (int i = 0; i < 400; ++i)
        longRemark += "LONGMEMO";  // past 2 KB: on a long-value page of its own
    ScratchDir dir;
    const auto file = dir / "trans.mdb";
    writeDb(file, {row("КТ502А", "short"), row("КТ502Б", longRemark)}, annotatedTransistorColumns());
    ASSERT_EQ(transdb({"check", file.string()}).status, 0);

    std::string bytes = slurp(file);
    const std::size_t page = bytes.find("LONGMEMO") / 2048;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page * 2048),
              bytes.begin() + static_cast<std::ptrdiff_t>((page + 1) * 2048), '\0');
    writeText(file, bytes);
    const RunResult r = transdb({"check", file.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ошибка 3049"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("(запись 2, столбец «remark»)"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Ошибок чтения: 1; первая — запись 2, столбец «remark»"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Итог: файл не годится"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ormis::test
