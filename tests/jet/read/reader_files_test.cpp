// Opening what is not a readable database gives the engine's numbered error,
// and reading never writes: not the file, not beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "jet/database.h"
#include "tiny_jet3.h"

namespace fs = std::filesystem;
using namespace ormis::jet;

namespace {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "ormis-jet-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path_ / name;
    }

private:
    fs::path path_;
};

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ReaderFiles, EachUnreadableFileHasItsNumber)
{
    TempDir dir;
    std::vector<std::uint8_t> tiny = ormis::test::TinyJet3().image;
    std::vector<std::uint8_t> futureVersion = tiny;
    futureVersion[0x14] = 0x07;
    std::vector<std::uint8_t> notZeroFirst = tiny;
    notZeroFirst[0] = 0x01;
    struct Case {
        const char* name;
        fs::path path;
        ErrorNumber expected;
    } cases[] = {
        {"missing file", dir.path() / "absent.mdb", ErrorNumber::FileNotFound},
        {"missing folder on the way", dir.path() / "no" / "trans.mdb", ErrorNumber::FileNotFound},
        {"a folder", dir.path(), ErrorNumber::CannotOpen},
        {"empty file", dir.write("empty.mdb", {}), ErrorNumber::UnrecognizedFormat},
        {"text file", dir.write("text.mdb", bytesOf("Транзисторы КТ315\nКТ502А\n")), ErrorNumber::UnrecognizedFormat},
        {"header only, shorter than a page",
         dir.write("short.mdb", std::vector<std::uint8_t>(tiny.begin(), tiny.begin() + 1024)),
         ErrorNumber::UnrecognizedFormat},
        {"unknown version byte", dir.write("v7.mdb", futureVersion), ErrorNumber::UnrecognizedFormat},
        {"page 0 of another type", dir.write("type.mdb", notZeroFirst), ErrorNumber::UnrecognizedFormat},
        {"catalog page missing", dir.write("cut.mdb", std::vector<std::uint8_t>(tiny.begin(), tiny.begin() + 2048)),
         ErrorNumber::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto db = Database::open(c.path);
        ASSERT_FALSE(db);
        EXPECT_EQ(db.error().number, c.expected);
        EXPECT_EQ(db.error().subject, c.path.string());
        EXPECT_NE(db.error().text.find("'" + c.path.string() + "'"), std::string::npos) << db.error().text;
    }
}

TEST(ReaderFiles, MessagesAreTheEngineTexts)
{
    EXPECT_EQ(fileNotFoundError("/x/trans.mdb").text, "Не удается найти файл '/x/trans.mdb'.");
    EXPECT_EQ(cannotOpenError("/x").text,
              "Не удается открыть файл '/x'. Он уже открыт монопольно другим пользователем или нет прав на "
              "просмотр его данных.");
    EXPECT_EQ(unrecognizedFormatError("a.mdb").text, "Нераспознаваемый формат базы данных 'a.mdb'.");
    EXPECT_EQ(damagedError("a.mdb", 3, 10).text, "Не удается открыть базу данных 'a.mdb'. Возможно, файл поврежден.");
    EXPECT_EQ(tableNotFoundError("transistor").text,
              "Не удается найти входную таблицу или запрос 'transistor'. Убедитесь, что объект существует и его "
              "имя введено без ошибок.");
    EXPECT_EQ(itemNotFoundError("Uke").subject, "Uke");
    EXPECT_EQ(itemNotFoundError("Uke").code(), 3265);
}

TEST(ReaderFiles, CodePageNoConverterKnowsIsInvalidArgument)
{
    TempDir dir;
    fs::path p = dir.write("trans.mdb", ormis::test::TinyJet3().image);
    auto db = Database::open(p, OpenOptions{.jet3Charset = "NO-SUCH-CHARSET"});
    ASSERT_FALSE(db);
    EXPECT_EQ(db.error().number, ErrorNumber::InvalidArgument);
    EXPECT_EQ(db.error().subject, "NO-SUCH-CHARSET");
    // An empty name is no choice: the header's 1251 decides.
    auto fallback = Database::open(p, OpenOptions{.jet3Charset = ""});
    ASSERT_TRUE(fallback);
    auto table = fallback->openTable("transistor");
    ASSERT_TRUE(table);
    auto cursor = table->cursor();
    ASSERT_TRUE(*cursor.moveFirst());
    EXPECT_EQ(std::get<std::string>(*cursor.value(0)), "КТ502А");
}

TEST(ReaderFiles, UnreadableFileIsCannotOpen)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: permissions do not stop reading";
    TempDir dir;
    fs::path p = dir.write("locked.mdb", ormis::test::TinyJet3().image);
    fs::permissions(p, fs::perms::none);
    auto db = Database::open(p);
    ASSERT_FALSE(db);
    EXPECT_EQ(db.error().number, ErrorNumber::CannotOpen);
}

// A walk reads what the file holds then, not what an earlier walk read: a table's pages are
// kept between walks only while nothing writes to the file.
TEST(ReaderFiles, AWalkAfterTheFileIsWrittenReadsItAgain)
{
    TempDir dir;
    const auto rowNamed = [](const char* name) {
        return ormis::test::TinyJet3({ormis::test::TinyRow{std::string(name), 45.0f, std::nullopt}}).image;
    };
    const fs::path p = dir.write("trans.mdb", rowNamed("KT315A"));
    auto db = Database::open(p);
    ASSERT_TRUE(db) << db.error().text;
    auto table = db->openTable("transistor");
    ASSERT_TRUE(table);
    auto cursor = table->cursor();
    const auto firstName = [&]() -> std::string {
        auto on = cursor.moveFirst();
        if (!on || !*on)
            return "no record";
        auto v = cursor.value(0);
        return v ? std::get<std::string>(*v) : "error";
    };
    ASSERT_EQ(firstName(), "KT315A");
    ASSERT_EQ(firstName(), "KT315A");
    // The same file, written where it lies with one letter changed; its time is set ahead, as a
    // write within the clock's last tick may leave it.
    const std::vector<std::uint8_t> changed = rowNamed("KT315B");
    {
        std::ofstream out(p, std::ios::binary | std::ios::in | std::ios::out);
        out.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
    }
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2));
    EXPECT_EQ(firstName(), "KT315B");
}

TEST(ReaderFiles, ReadingWritesNothing)
{
    TempDir dir;
    fs::path p = dir.write("trans.mdb", ormis::test::TinyJet3().image);
    // Read-only file in a read-only folder: any attempt to write or create would fail loudly.
    const auto before = fs::last_write_time(p);
    std::ifstream in(p, std::ios::binary);
    std::vector<char> original((std::istreambuf_iterator<char>(in)), {});
    fs::permissions(p, fs::perms::owner_read);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        auto db = Database::open(p);
        ASSERT_TRUE(db) << db.error().text;
        auto table = db->openTable("TRANSISTOR");
        ASSERT_TRUE(table);
        auto cursor = table->cursor();
        for (auto more = cursor.moveFirst(); more && *more; more = cursor.moveNext())
            for (std::size_t i = 0; i < table->columns().size(); ++i)
                ASSERT_TRUE(cursor.value(i));
    }
    fs::permissions(dir.path(), fs::perms::owner_all);
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"trans.mdb"});
    EXPECT_EQ(fs::last_write_time(p), before);
    std::ifstream again(p, std::ios::binary);
    std::vector<char> after((std::istreambuf_iterator<char>(again)), {});
    EXPECT_EQ(after, original);
}

}  // namespace
