// The page's one file (src/web/bundled_file.cpp, with the bundled trans.mdb) as the C library's
// calls and the Jet reader's ReadOnlyFile see it, built for node.
#include "jet/read/read_only_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern const unsigned char kBundledDatabase[];
extern const std::size_t kBundledDatabaseSize;

namespace {

const std::size_t kSize = kBundledDatabaseSize;

// What stat says of a name, as the file system would resolve it from "/".
TEST(BundledFile, NamesResolveAsPathsDo)
{
    struct Case {
        const char* path;
        int error;  // 0: found
        mode_t type;
    };
    const Case cases[] = {
        {"/trans.mdb", 0, S_IFREG},  {"trans.mdb", 0, S_IFREG},    {"//trans.mdb", 0, S_IFREG},
        {"/./trans.mdb", 0, S_IFREG}, {"/../trans.mdb", 0, S_IFREG}, {"/", 0, S_IFDIR},
        {".", 0, S_IFDIR},           {"/trans.mdb/", ENOTDIR, 0},  {"/trans.mdb/..", ENOTDIR, 0},
        {"/trans.mdbx", ENOENT, 0},  {"/TRANS.MDB", ENOENT, 0},    {"/tmp/trans.mdb", ENOENT, 0},
        {"", ENOENT, 0},
    };
    for (const Case& c : cases) {
        struct stat st {};
        errno = 0;
        const int result = ::stat(c.path, &st);
        if (c.error) {
            EXPECT_EQ(result, -1) << c.path;
            EXPECT_EQ(errno, c.error) << c.path;
        } else {
            ASSERT_EQ(result, 0) << c.path;
            EXPECT_EQ(st.st_mode & S_IFMT, c.type) << c.path;
            if (c.type == S_IFREG)
                EXPECT_EQ(st.st_size, off_t(kSize)) << c.path;
        }
    }
}

TEST(BundledFile, OpensForReadingOnly)
{
    errno = 0;
    EXPECT_EQ(::open("/trans.mdb", O_WRONLY), -1);
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(::open("/trans.mdb", O_RDONLY | O_TRUNC), -1);
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(::open("/new.mdb", O_RDWR | O_CREAT, 0644), -1);
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(::open("/missing.mdb", O_RDONLY), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(::open("/", O_RDONLY), -1);
    EXPECT_EQ(errno, EISDIR);

    const int fd = ::open("/trans.mdb", O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 3);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, off_t(kSize));
    EXPECT_EQ(::close(fd), 0);
    errno = 0;
    EXPECT_EQ(::close(fd), -1) << "closed twice";
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(::fstat(fd, &st), -1);
}

// Reads anywhere in the file, across its end and past it, on two descriptors at once.
TEST(BundledFile, ReadsTheBundledBytes)
{
    const int a = ::open("/trans.mdb", O_RDONLY);
    const int b = ::open("trans.mdb", O_RDONLY);
    ASSERT_GE(a, 3);
    ASSERT_GE(b, 3);
    EXPECT_NE(a, b);
    std::vector<unsigned char> out(100);
    EXPECT_EQ(::pread(a, out.data(), 100, 0), 100);
    EXPECT_TRUE(std::equal(out.begin() + 4, out.begin() + 19, "Standard Jet DB")) << "a Jet file's signature";
    EXPECT_EQ(::pread(b, out.data(), 100, 2048 + 7), 100);
    EXPECT_EQ(std::vector<unsigned char>(kBundledDatabase + 2048 + 7, kBundledDatabase + 2048 + 107), out);
    EXPECT_EQ(::pread(b, out.data(), 100, kSize - 40), 40);
    EXPECT_EQ(std::vector<unsigned char>(kBundledDatabase + kSize - 40, kBundledDatabase + kSize),
        std::vector<unsigned char>(out.begin(), out.begin() + 40));
    EXPECT_EQ(::pread(a, out.data(), 100, kSize), 0);
    EXPECT_EQ(::pread(a, out.data(), 100, kSize + 1000), 0);
    errno = 0;
    EXPECT_EQ(::pread(a, out.data(), 100, -1), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(::close(a), 0);
    EXPECT_EQ(::close(b), 0);
    errno = 0;
    EXPECT_EQ(::pread(a, out.data(), 100, 0), -1);
    EXPECT_EQ(errno, EBADF);
}

// The reader's own opening sees a plain file of the bundled size, and its reads agree.
TEST(BundledFile, TheReaderOpensIt)
{
    auto file = ormis::jet::ReadOnlyFile::open("/trans.mdb");
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file->size(), kSize);
    std::array<std::uint8_t, 16> out{};
    ASSERT_TRUE(file->readAt(kSize - 16, out));
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.end()),
        std::vector<std::uint8_t>(kBundledDatabase + kSize - 16, kBundledDatabase + kSize));
    EXPECT_FALSE(file->readAt(kSize - 8, out)) << "a read across the end fails";
    EXPECT_FALSE(ormis::jet::ReadOnlyFile::open("/").ok()) << "a folder is no database";
    EXPECT_FALSE(ormis::jet::ReadOnlyFile::open("/other.mdb").ok());
}

}  // namespace
