#include "transdb/commands.h"

#include "transdb/printable.h"

namespace transdb {

std::string describe(const ormis::jet::JetError& error)
{
    return "Ошибка " + std::to_string(error.code()) + ": " + error.text;
}

void report(std::ostream& err, const std::string& message) { err << "ormis-transdb: " << printable(message) << '\n'; }

}  // namespace transdb
