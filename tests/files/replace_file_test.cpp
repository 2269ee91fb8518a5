// A file put in place in one step: what is on disk afterwards, whatever happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/replace_file.h"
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
