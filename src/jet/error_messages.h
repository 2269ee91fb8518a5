// The engine's errors, numbered and worded as the Russian Jet engine words
// them, with the path or name that was looked for quoted in the text (a path's
// bytes that are not UTF-8 written as \xNN).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "jet/error.h"

namespace ormis::jet {

JetError fileNotFoundError(const std::filesystem::path& path);        // 3024
JetError cannotOpenError(const std::filesystem::path& path);          // 3051
// 3051: a folder, a named pipe, a device or a socket; what it is in its own words.
JetError notAFileError(const std::filesystem::path& path, unsigned fileType);  // fileType: st_mode & S_IFMT
JetError symlinkLoopError(const std::filesystem::path& path);      // 3051
JetError pathTooLongError(const std::filesystem::path& path);      // 3044
JetError unrecognizedFormatError(const std::filesystem::path& path);  // 3343
// 3049; page and offset say where the inconsistency was found.
JetError damagedError(const std::filesystem::path& path, std::uint32_t page, std::uint32_t offset);
// 3049: a walk of the whole table found `found` records where its definition (on `page`) records `recorded`.
JetError rowCountError(const std::filesystem::path& path, std::string_view tableName, std::uint32_t page,
                       std::uint32_t found, std::uint32_t recorded);
JetError tableNotFoundError(std::string_view tableName);  // 3078
JetError itemNotFoundError(std::string_view columnName);  // 3265
JetError noCurrentRecordError();                          // 3021
JetError invalidArgumentError(std::string_view what);     // 3001

}  // namespace ormis::jet
