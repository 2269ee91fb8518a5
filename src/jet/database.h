// An Access (Jet 3 / Jet 4 / ACE) database opened strictly for reading:
// nothing is ever written to the file or created beside it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/error.h"
#include "jet/table.h"

namespace ormis::jet {

struct OpenOptions {
    // The code page of Jet 3 text: "1251", "CP1251", "windows-1251", "GBK", ...
    // Unset: MDB_JET3_CHARSET, then the code page the header records.
    std::optional<std::string> jet3Charset{};
    // The code page of Jet 3 text whose header names 1252 or none, when neither
    // jet3Charset nor MDB_JET3_CHARSET chooses one. Access 95/97 on Russian
    // systems often recorded the Western code page (or none) all the same.
    std::optional<std::string> jet3CharsetForWesternHeader{};
};

class Database {
public:
    // 3024 missing, 3051 unopenable (permission, a folder), 3343 not a Jet
    // file, 3049 damaged catalog, 3001 a jet3Charset no converter knows.
    static Result<Database> open(const std::filesystem::path& path, const OpenOptions& options = {});

    JetVersion version() const;
    int headerCodePage() const;
    const std::filesystem::path& path() const;

    // Names of the tables in catalog order; system tables (MSys*) only on request.
    Result<std::vector<std::string>> tableNames(bool includeSystem = false) const;
    // The table of that name, compared as Access compares names; 3078 when absent.
    Result<Table> openTable(std::string_view name) const;

private:
    explicit Database(std::shared_ptr<const DatabaseState> state) : state_(std::move(state)) {}
    std::shared_ptr<const DatabaseState> state_;
};

}  // namespace ormis::jet
