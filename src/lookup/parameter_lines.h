// The six parameter lines Text2 to Text7, composed from the current record.
#pragma once

#include <array>
#include <string>

#include "lookup/dao.h"

namespace ormis::lookup {

// Text2 .. Text7, in that order.
using Lines = std::array<std::string, 6>;

// Where the lines go: the window's text boxes, or a test's recorder.
class ParameterLines {
public:
    virtual ~ParameterLines() = default;
    // Writes the six lines in order, Text2 first.
    virtual void setParameterLines(const Lines& lines) = 0;
};

// The lines of rs's current record:
//   Uke= 25 В / Ik_имп= 100 мА / ... / Стат.коэфф.перед.(мин(типовой)макс.)= 40(120)240
// Numbers go through N; a Null, or a value no line can show (a date, a yes/no,
// bytes), shows the label with " —" and no unit; text in a number column and
// a number in "beta" are shown as they are stored.
// 3265 for a column the table lacks; 3021 with no current record.
Result<Lines> linesOf(const Recordset& rs);

// The lines for a name the table lacks: the previous transistor's values must
// not stand under the new name.
Lines noDataLines();

// The lines for a name not found in a table whose records do not add up to the count its
// definition records: the file is damaged, and the name may be among the records lost.
//   файл повреждён / записей прочитано: 49 / записей по описанию таблицы: 51
inline constexpr char kDamagedFile[] = "файл повреждён";  // the first of those lines
Lines damagedTableLines(const CountMismatch& mismatch);

}  // namespace ormis::lookup
