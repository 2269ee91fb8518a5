// The words of the message that ends the program on an engine error, for the
// message box and for stderr:
//
//   Ошибка 3024: Не удается найти файл '/home/user/trans.mdb'.
//   Искали:
//   /home/user/trans.mdb
//   /home/user/.local/share/ormis/trans.mdb
//   /usr/share/ormis/trans.mdb
//
//   Ошибка 3024: Не удается найти файл '/usr/share/ormis/trans.mdb'.
//   Искали:
//   /home/user/trans.mdb — папка, пропущена
//   ...
//
//   Ошибка 3265: Элемент не найден в этой коллекции.
//   Поле: transname
//   Файл: /home/user/trans.mdb
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "jet/error.h"

namespace ormis::lookup {

// The report's own words; the window gives them in the language it speaks.
struct ReportWords {
    std::string error = "Ошибка";
    std::string field = "Поле";
    std::string file = "Файл";
    std::string lookedIn = "Искали";
    std::string passedOver = "папка, пропущена";  // after a place in the list that is a folder
};

// The engine's number and text; the column looked for when one was missing;
// the database's full path whenever the text does not name it already; and,
// when the file was searched for and found nowhere, or a folder of its name was passed over,
// every path looked in, each folder marked. Paths whose bytes are not UTF-8 show them as \xNN.
std::string errorReport(const jet::JetError& error, const std::filesystem::path& databaseFile,
                        const std::vector<std::filesystem::path>& lookedIn = {}, const ReportWords& words = {},
                        const std::vector<std::filesystem::path>& passedOver = {});

}  // namespace ormis::lookup
