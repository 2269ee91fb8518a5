// What the writer refuses, and that a refused or failed write leaves the
// target as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "writer_test_support.h"

namespace ormis::test {
namespace {

using jet::ColumnType;
using jet::ErrorNumber;
using jet::Null;
using jet::Value;

const jet::TableSpec kTable{
    "transistor", {{"transname", ColumnType::Text, 6}, {"Uke", ColumnType::Single}, {"ok", ColumnType::Boolean}}};

std::vector<Value> goodRow() { return {std::string("КТ315А"), 25.0f, true}; }

TEST(WriterErrors, InvalidInputNamesRecordAndColumn)
{
    struct Case {
        const char* name;
        jet::TableSpec table;
        std::vector<std::vector<Value>> rows;
        const char* textHas;  // part of the error text
        const char* subject;
    };
    auto withRow2 = [](std::vector<Value> row) { return std::vector<std::vector<Value>>{goodRow(), row}; };
    const Case cases[] = {
        {"text longer than its column", kTable, withRow2({std::string("КТ3102А"), 1.0f, false}),
         "Запись 2, столбец «transname»: длина 7 байт больше размера поля 6", "transname"},
        {"character the code page lacks", kTable, withRow2({std::string("КТ€😀"), 1.0f, false}),
         "Запись 2, столбец «transname»: символа «😀» нет в кодовой странице 1251", "transname"},
        {"not UTF-8", kTable, withRow2({std::string("\xC0\x80"), 1.0f, false}),
         "Запись 2, столбец «transname»: текст не в кодировке UTF-8", "transname"},
        {"wrong value type", kTable, withRow2({std::string("a"), 1.0, false}),
         "Запись 2, столбец «Uke»: значение не подходит к типу столбца «одинарное с плавающей точкой»", "Uke"},
        {"NULL Boolean", kTable, withRow2({std::string("a"), 1.0f, Null{}}),
         "Запись 2, столбец «ok»: логическое поле не может быть пустым", "ok"},
        {"too few values", kTable, withRow2({std::string("a"), 1.0f}), "Запись 2: 2 значений вместо 3", ""},
        {"duplicate column name",
         {"t", {{"Uke", ColumnType::Long}, {"uKE", ColumnType::Long}}},
         {},
         "Столбец «uKE» указан дважды",
         "uKE"},
        {"duplicate Cyrillic name",
         {"t", {{"Имя", ColumnType::Long}, {"иМЯ", ColumnType::Long}}},
         {},
         "Столбец «иМЯ» указан дважды",
         "иМЯ"},
        {"names equal only under the engine's folding",
         {"t", {{"Ўа", ColumnType::Long}, {"ўА", ColumnType::Long}}},
         {},
         "Столбец «ўА» указан дважды",
         "ўА"},
        {"NUL in a text", kTable, withRow2({std::string("x\0y", 3), 1.0f, false}),
         "Запись 2, столбец «transname»: символ NUL (\\x00) недопустим", "transname"},
        {"NUL in a memo",
         {"t", {{"m", ColumnType::Memo}}},
         {{std::string("\0", 1)}},
         "Запись 1, столбец «m»: символ NUL (\\x00) недопустим",
         "m"},
        {"NUL in a column name",
         {"t", {{std::string("a\0b", 3), ColumnType::Long}}},
         {},
         "символ NUL (\\x00) недопустим",
         ""},
        {"empty table name", {"", {{"a", ColumnType::Long}}}, {}, "Таблица: имя не может быть пустым", ""},
        {"name of 65 characters", {std::string(65, 'n'), {{"a", ColumnType::Long}}}, {}, "имя длиннее 64", ""},
        {"no columns", {"t", {}}, {}, "Таблица «t»: нет ни одного столбца", "t"},
        {"text length 0", {"t", {{"a", ColumnType::Text, 0}}}, {}, "размер поля 0 вне пределов 1..255", "a"},
        {"unwritable type", {"t", {{"g", ColumnType::Guid}}}, {}, "тип «код репликации» не поддерживается", "g"},
        {"OLE, which only the catalog has", {"t", {{"o", ColumnType::Ole}}}, {}, "тип «поле объекта OLE» не поддерживается",
         "o"},
        {"type byte the engine does not know",
         {"t", {{"x", static_cast<ColumnType>(0x11)}}},
         {},
         "тип «неизвестный (17)» не поддерживается",
         "x"},
        {"the catalog's name",
         {"MSysObjects", {{"a", ColumnType::Long}}},
         {},
         "имя занято системной таблицей",
         "MSysObjects"},
        {"row too long for a page",
         {"t",
          [] {
              std::vector<jet::ColumnSpec> c;
              for (int i = 0; i < 9; ++i)
                  c.push_back({"c" + std::to_string(i), ColumnType::Text, 255});
              return c;
          }()},
         {std::vector<Value>(9, Value{std::string(255, 'x')})},
         "Запись 1: запись длиннее 2012 байт",
         ""},
    };
    ScratchDir dir;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto r = jet::writeJet3(dir / "out.mdb", k.table, k.rows);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().number, ErrorNumber::InvalidArgument);
        EXPECT_EQ(r.error().code(), 3001);
        EXPECT_NE(r.error().text.find(k.textHas), std::string::npos) << r.error().text;
        if (k.subject[0] != '\0') {
            EXPECT_EQ(r.error().subject, k.subject);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing may be left behind";
}

TEST(WriterErrors, UnknownCodePage)
{
    ScratchDir dir;
    const auto r = jet::writeJet3(dir / "out.mdb", kTable, {goodRow()}, 866);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code(), 3001);
    EXPECT_NE(r.error().text.find("866"), std::string::npos);
}

std::string contentOf(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WriterErrors, TargetKeptWhenWriteIsRefusedReplacedWhenItSucceeds)
{
    ScratchDir dir;
    const auto out = dir / "trans.mdb";
    std::ofstream(out) << "earlier file";
    ASSERT_FALSE(jet::writeJet3(out, kTable, {{std::string("слишком длинное"), 1.0f, true}}).ok());
    EXPECT_EQ(contentOf(out), "earlier file");

    ASSERT_TRUE(jet::writeJet3(out, kTable, {goodRow()}).ok());
    EXPECT_EQ(contentOf(out).size(), 7u * 2048);  // six fixed pages and one data page
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(WriterErrors, WriteFailures)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        const char* name;
        std::filesystem::path target;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", dir / "no-such-folder" / "trans.mdb", "папка не существует"},
        {"target is a folder", dir / "folder", "это папка"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto r = jet::writeJet3(k.target, kTable, {goodRow()});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().number, ErrorNumber::WriteFailed);
        EXPECT_EQ(r.error().code(), 3026);
        EXPECT_EQ(r.error().subject, k.target.string());
        EXPECT_NE(r.error().text.find(k.reason), std::string::npos) << r.error().text;
    }
    if (::geteuid() != 0) {  // root writes through any permission
        std::filesystem::permissions(dir / "folder",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const auto r = jet::writeJet3(dir / "folder" / "trans.mdb", kTable, {goodRow()});
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().text.find("нет прав на запись"), std::string::npos) << r.error().text;
        std::filesystem::permissions(dir / "folder", std::filesystem::perms::owner_all);
    }
}

}  // namespace
}  // namespace ormis::test
