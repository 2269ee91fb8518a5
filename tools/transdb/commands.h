// The three commands of transdb. Each returns the process exit status:
// 0 done, 1 failed (or the check found the file unfit), 2 called wrongly.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "jet/error.h"

namespace transdb {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int runBuild(const std::string& source, const std::string& target, std::ostream& out, std::ostream& err);
int runDump(const std::string& file, const std::string* table, std::ostream& out, std::ostream& err);
// strict: a record whose name no marking composes makes the file unfit, not only a warning.
int runCheck(const std::string& file, std::ostream& out, std::ostream& err, bool strict = false);

// "Ошибка 3024: ..." as every command reports an engine error.
std::string describe(const ormis::jet::JetError& error);

// "ormis-transdb: " and the message on a line of its own, non-printing characters escaped.
void report(std::ostream& err, const std::string& message);

}  // namespace transdb
