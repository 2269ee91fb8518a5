#include "transdb/commands.h"

#include "transdb/value_text.h"

namespace transdb {

std::string describe(const ormis::jet::JetError& error)
{
    return "Ошибка " + std::to_string(error.code()) + ": " + error.text;
}

void report(std::ostream& err, const std::string& message) { err << "transdb: " << printable(message) << '\n'; }

}  // namespace transdb
