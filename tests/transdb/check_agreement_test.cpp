// transdb check vouches for a file exactly when the window can read it: on
// damaged copies of the bundled database, made here and never stored, check
// reports a read error precisely where the window's own lookup meets one,
// with the same number.
#include <gtest/gtest.h>

#include <random>

#include "damaged_copies.h"
#include "scratch_dir.h"
#include "transdb_run.h"
#include "window_lookup.h"

namespace ormis::test {
namespace {

constexpr std::size_t kPage = 2048;  // a Jet 3 page

struct Damaged {
    std::string what;
    std::string bytes;
};

// Random bytes changed, whole pages cleared and the file cut short, from a fixed seed.
std::vector<Damaged> damagedCopies(const std::string& file)
{
    std::vector<Damaged> copies;
    std::mt19937 random(19);
    for (int i = 0; i < 300; ++i) {
        std::string bytes = file;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k)
            bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        copies.push_back({"random bytes #" + std::to_string(i), std::move(bytes)});
    }
    for (std::size_t page = 1; page * kPage < file.size(); ++page) {
        std::string bytes = file;
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPage),
                  bytes.begin() + static_cast<std::ptrdiff_t>((page + 1) * kPage), '\0');
        copies.push_back({"page " + std::to_string(page) + " cleared", std::move(bytes)});
    }
    for (std::size_t pages = 1; pages * kPage < file.size(); pages += 4)
        copies.push_back({"cut after " + std::to_string(pages) + " pages", file.substr(0, pages * kPage)});
    return copies;
}

TEST(CheckAgreesWithTheWindow, OnEveryDamagedCopyOfTheBundledDatabase)
{
    const std::string bundled = slurp(std::filesystem::path(ORMIS_BINARY_DIR) / "trans.mdb");
    ASSERT_GT(bundled.size(), 10 * kPage) << "the build makes trans.mdb first";
    ScratchDir dir;
    const auto file = dir / "trans.mdb";
    std::size_t failing = 0;
    std::size_t vouched = 0;
    for (const Damaged& copy : damagedCopies(bundled)) {
        SCOPED_TRACE(copy.what);
        writeText(file, copy.bytes);
        const auto fault = lookUpAsTheWindow(file);
        const RunResult check = transdb({"check", file.string()});
        if (fault) {
            ++failing;
            EXPECT_EQ(check.status, 1) << check.out;
            EXPECT_NE(check.err.find("Ошибка " + std::to_string(fault->code())), std::string::npos)
                << "the window stops with " << fault->code() << ": " << fault->text << "\n"
                << check.err;
        } else {
            EXPECT_EQ(check.err.find("Ошибка "), std::string::npos) << "the window reads it all:\n" << check.err;
            vouched += check.status == 0;
        }
    }
    std::cout << "[          ] damaged copies the window fails on: " << failing << ", check vouches for: " << vouched
              << '\n';
    EXPECT_GT(failing, 0u);
    EXPECT_GT(vouched, 0u);
}

// Lost data pages, cut rows and changed counts: a file check calls fit answers every name as the
// whole file does, and whatever check says, no name the whole file has is answered "нет в базе
// данных" — a name missed in a table that does not add up says the file is damaged, with the counts.
// Changed bytes may rename a record instead: then check names the record no marking composes.
TEST(CheckAgreesWithTheWindow, NoRecordLostFromADamagedCopyIsCalledMissing)
{
    const std::string bundled = slurp(std::filesystem::path(ORMIS_BINARY_DIR) / "trans.mdb");
    ASSERT_GT(bundled.size(), 10 * kPage) << "the build makes trans.mdb first";
    ScratchDir dir;
    const auto file = dir / "trans.mdb";
    writeText(file, bundled);
    const std::vector<std::string> whole = windowAnswers(file);
    const std::string missing = session::noDataLines()[0] + "\n\n\n\n\n\n";
    std::size_t sayDamaged = 0;
    for (const DamagedCopy& copy : makeDamagedCopies(bundled, 400, 27)) {
        SCOPED_TRACE(copy.kind + ": " + copy.what);
        writeText(file, copy.bytes);
        const std::vector<std::string> shown = windowAnswers(file);
        const RunResult check = transdb({"check", file.string()});
        if (check.status == 0 && copy.kind != "bytes") {
            EXPECT_EQ(shown, whole) << check.out;
        }
        bool damagedShown = false;
        for (std::size_t i = 0; i < shown.size() && i < whole.size(); ++i) {
            // A changed byte may rename a record instead of losing it: check names that record.
            if (whole[i] != missing && copy.kind == "bytes" && shown[i] == missing) {
                EXPECT_NE(check.out.find("которых не составит ни одна маркировка"), std::string::npos) << check.out;
            } else if (whole[i] != missing) {
                EXPECT_NE(shown[i], missing) << "name " << i << " has a record in the whole file";
            }
            if (shown[i].rfind(std::string(session::kDamagedFileLine) + "\n", 0) == 0) {
                damagedShown = true;
                EXPECT_NE(shown[i].find("\nзаписей прочитано: "), std::string::npos) << shown[i];
            }
        }
        if (damagedShown) {
            ++sayDamaged;
            EXPECT_EQ(check.status, 1) << check.out;
            EXPECT_NE(check.err.find("Ошибка 3049"), std::string::npos) << check.err;
            EXPECT_NE(check.err.find("описание (страница 5)"), std::string::npos) << check.err;
            EXPECT_NE(check.out.find("в описании таблицы — "), std::string::npos) << check.out;
        }
    }
    EXPECT_GT(sayDamaged, 100u) << "most such copies read as a shorter table";
}

}  // namespace
}  // namespace ormis::test
