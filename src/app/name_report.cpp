#include "app/name_report.h"

#include "app/database_error_text.h"
#include "lookup/open_table.h"
#include "lookup/search.h"
#include "marking/composed_names.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"
#include "window/find_popup.h"
#include "window/shown_text.h"

#include <QCoreApplication>

namespace ormis::app {
namespace {

class LinesRecorder final : public lookup::ParameterLines {
public:
    void setParameterLines(const lookup::Lines& shown) override { lines = shown; }
    lookup::Lines lines;
};

std::string said(const char* text) { return QCoreApplication::translate("NameReport", text).toStdString(); }

std::string shown(std::string_view composed) { return window::shownMarking(composed).toStdString(); }

}  // namespace

int printNameReport(std::string_view typed, const lookup::DatabaseChoice& database, std::ostream& out,
                    std::ostream& err)
{
    const auto marking = marking::markingOf(marking::nameFromTyped(typed));
    if (!marking) {
        err << window::finderText(window::kNoSuchNameMessage).toStdString() << std::endl;
        return kNoSuchName;
    }
    LinesRecorder recorder;
    auto table = lookup::openTransistorTable(database.file);
    auto found = table ? lookup::baza(table->rs, marking->name, recorder) : lookup::Result<bool>(table.error());
    if (!found) {
        err << databaseErrorText(found.error(), database) << std::endl;
        return kNameDatabaseError;
    }
    out << shown(marking->name) << '\n'
        << said(QT_TRANSLATE_NOOP("NameReport", "Схема")) << ": " << shown(std::to_string(marking->scheme) + "-точки")
        << '\n'
        << shown("Тип") << ": " << shown(marking::tooltip(marking->type)) << '\n'
        << shown("Группа") << ": " << shown(marking::tooltip(marking->letter)) << '\n';
    for (const std::string& line : recorder.lines)
        out << window::shownLine(line).toStdString() << '\n';
    out.flush();
    return kNameShown;
}

}  // namespace ormis::app
