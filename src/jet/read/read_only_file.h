// A file opened for reading only. Opening never creates, locks or writes
// anything; a missing file, a folder or a file without read permission is
// told apart by its error number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "jet/error.h"

namespace ormis::jet {

class ReadOnlyFile {
public:
    static Result<ReadOnlyFile> open(const std::filesystem::path& path);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // What the system says of the file now. Two stamps that match: nothing has written to the
    // file between them, but for a write in the same tick of the system's clock (a few
    // milliseconds) as the one before it. A stamp the system would not give matches none, not
    // even itself.
    struct Stamp {
        bool known = false;
        std::uint64_t size = 0;
        std::int64_t modified = 0;  // ns
        std::int64_t changed = 0;   // ns, also moved on by a write that set the time back
        bool matches(const Stamp& o) const
        {
            return known && o.known && size == o.size && modified == o.modified && changed == o.changed;
        }
    };
    Stamp stamp() const;

    std::uint64_t size() const { return size_; }
    // Fills out from offset; false when the file ends first or the read fails.
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

private:
    ReadOnlyFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace ormis::jet
