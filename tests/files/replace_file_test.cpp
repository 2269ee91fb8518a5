// A file put in place in one step: what is on disk afterwards, whatever happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/replace_file.h"
#include "files/temporary_file_guard.h"
#include "scratch_dir.h"

namespace ormis::test {
namespace {

std::string contentOf(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

mode_t modeOf(const std::filesystem::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

int writeNew(const std::filesystem::path& target)
{
    return files::replaceFile(target, [](int fd) { return files::writeAll(fd, "new", 3); });
}

TEST(ReplaceFile, LeavesTheNewFileOrTheOldOneAndNothingElse)
{
    ScratchDir dir;
    std::ofstream(dir / "old", std::ios::binary) << "old";
    ::chmod((dir / "old").c_str(), 0600);
    std::ofstream(dir / "kept", std::ios::binary) << "old";
    std::filesystem::create_symlink("old", dir / "link");
    std::filesystem::create_directory(dir / "folder");

    EXPECT_EQ(writeNew(dir / "fresh"), 0);
    EXPECT_EQ(contentOf(dir / "fresh"), "new");
    EXPECT_EQ(modeOf(dir / "fresh"), 0644u);

    EXPECT_EQ(writeNew(dir / "old"), 0);
    EXPECT_EQ(contentOf(dir / "old"), "new");
    EXPECT_EQ(modeOf(dir / "old"), 0600u) << "an existing file keeps its permission bits";

    std::ofstream(dir / "old", std::ios::binary) << "old";
    EXPECT_EQ(writeNew(dir / "link"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link")) << "the link stays a link";
    EXPECT_EQ(contentOf(dir / "old"), "new") << "the file it leads to is replaced";

    EXPECT_EQ(writeNew(dir / "folder"), EISDIR);
    EXPECT_EQ(writeNew(dir / "missing" / "x"), ENOENT);
    const int failed = files::replaceFile(dir / "kept", [](int) { return ENOSPC; });
    EXPECT_EQ(failed, ENOSPC);
    EXPECT_EQ(contentOf(dir / "kept"), "old");

    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder", "fresh", "kept", "link", "old"}));
    EXPECT_EQ(files::failureReason(ENOSPC), "на диске нет места");
}

// The process ends by the signal as it would have, and the temporary file goes with it.
TEST(ReplaceFile, AnInterruptMidWayRemovesTheTemporaryFile)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        ScratchDir dir;
        std::ofstream(dir / "target", std::ios::binary) << "old";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            files::replaceFile(dir / "target", [signal](int fd) {
                files::writeAll(fd, "half", 4);
                ::kill(::getpid(), signal);
                return 0;
            });
            ::_exit(0);  // not reached: the signal ends the child
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"target"});
        EXPECT_EQ(contentOf(dir / "target"), "old");
    }
}

void noteSignal(int) {}

// Once the file is in place the signals are handled as before the replacement.
TEST(ReplaceFile, PutsTheEarlierSignalHandlingBack)
{
    ScratchDir dir;
    struct sigaction own {};
    own.sa_handler = noteSignal;
    struct sigaction before {};
    ::sigaction(SIGTERM, &own, &before);
    EXPECT_EQ(writeNew(dir / "target"), 0);
    struct sigaction after {};
    ::sigaction(SIGTERM, &before, &after);
    EXPECT_EQ(after.sa_handler, &noteSignal);
}

}  // namespace
}  // namespace ormis::test

namespace ormis::test {
namespace {

// kill -9 at a random moment of a replacement, a few times: the folder holds the old target or
// the complete new one, and nothing else — the file being written has no name.
TEST(ReplaceFile, AKillAtAnyMomentLeavesNoTemporaryFile)
{
    const std::string fresh(1 << 22, 'n');  // 4 MB, written a page at a time
    std::mt19937 random(4);
    for (int round = 0; round < 8; ++round) {
        ScratchDir dir;
        std::ofstream(dir / "target", std::ios::binary) << "old";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            files::replaceFile(dir / "target", [&fresh](int fd) {
                for (std::size_t at = 0; at < fresh.size(); at += 4096)
                    if (const int e = files::writeAll(fd, fresh.data() + at, 4096))
                        return e;
                return 0;
            });
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string now = contentOf(dir / "target");
        EXPECT_TRUE(now == "old" || now == fresh) << now.size() << " bytes";
        // Over an existing target the complete file is named for the two calls between its link
        // and its rename; a kill just there leaves it whole, and the next replacement removes it.
        auto names = namesIn(dir.path());
        if (names.size() == 2) {
            EXPECT_EQ(std::filesystem::file_size(dir / names[0]), fresh.size()) << names[0];
            EXPECT_EQ(writeNew(dir / "target"), 0);
            names = namesIn(dir.path());
        }
        EXPECT_EQ(names, std::vector<std::string>{"target"});
    }
}

// Where files must be named, a killed replacement's file is left; the next replacement of that
// target removes it, but never one a live replacement still writes.
TEST(ReplaceFile, TheNextReplacementRemovesANamedFileAKillLeft)
{
    ScratchDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        files::TemporaryFileGuard left(dir.path(), ".target.XXXXXX", false);
        files::writeAll(left.descriptor(), "half", 4);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(namesIn(dir.path()).size(), 1u) << "a named file is left by the kill";
    files::TemporaryFileGuard live(dir.path(), ".target.XXXXXX", false);
    ASSERT_GE(live.descriptor(), 0);
    ASSERT_FALSE(live.unnamed());
    ASSERT_EQ(namesIn(dir.path()).size(), 2u);
    std::timespec later {};
    ::clock_gettime(CLOCK_REALTIME, &later);
    later.tv_sec += 1;  // the live one is older than this too: only its lock keeps it
    files::removeStaleTemporaries(dir.path(), "target", later);
    const auto names = namesIn(dir.path());
    ASSERT_EQ(names.size(), 1u) << "the dead one's file goes, the live one's stays";
    EXPECT_EQ(live.renameTo(dir / "target"), 0);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"target"});
    EXPECT_EQ(writeNew(dir / "target"), 0);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"target"});
}

}  // namespace
}  // namespace ormis::test
