// Whole pages of an open database, decrypted when the database has a key.
// A page number is checked against the page count before anything is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "jet/error.h"
#include "jet/format.h"
#include "jet/read/header.h"
#include "jet/read/read_only_file.h"

namespace ormis::jet {

class PageSource {
public:
    PageSource(ReadOnlyFile file, const DatabaseHeader& header, std::filesystem::path path);

    const JetFormat& format() const { return *header_.format; }
    const DatabaseHeader& header() const { return header_; }
    const std::filesystem::path& path() const { return path_; }
    // Whole pages only: a partial page at the end of the file is never read.
    std::uint32_t pageCount() const { return pageCount_; }
    // The file's stamp now, for pages kept from an earlier read.
    ReadOnlyFile::Stamp stamp() const { return file_.stamp(); }

    // Fills out (exactly one page long) with page; `from` is where the page
    // number came from, reported if it is out of range.
    Result<void> read(std::uint32_t page, std::span<std::uint8_t> out, std::uint32_t fromPage = 0,
                      std::uint32_t fromOffset = 0) const;

    // Reads `count` consecutive pages from `first` into out (count pages long)
    // with one read; used to read a table's data pages ahead.
    Result<void> readRun(std::uint32_t first, std::uint32_t count, std::span<std::uint8_t> out) const;

private:
    void decrypt(std::uint32_t page, std::span<std::uint8_t> bytes) const;

    ReadOnlyFile file_;
    DatabaseHeader header_;
    std::filesystem::path path_;
    std::uint32_t pageCount_;
};

}  // namespace ormis::jet
