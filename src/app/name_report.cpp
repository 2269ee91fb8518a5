#include "app/name_report.h"

#include "app/database_error_text.h"
#include "marking/swatch_table.h"
#include "session/record_words.h"
#include "session/session.h"
#include "window/find_popup.h"
#include "window/shown_text.h"

#include <QCoreApplication>

namespace ormis::app {
namespace {

std::string said(const char* text) { return QCoreApplication::translate("NameReport", text).toStdString(); }

std::string shown(std::string_view word) { return window::shownWord(word).toStdString(); }

}  // namespace

int printNameReport(std::string_view typed, const lookup::DatabaseChoice& database, std::ostream& out,
                    std::ostream& err)
{
    session::Session session;
    if (session.choose(typed, session::Match::whole).verdict != session::FindResult::Verdict::chosen) {
        err << window::finderText(window::kNoSuchNameMessage).toStdString() << std::endl;
        return kNoSuchName;
    }
    const bool opened = session.openDatabase(database.file);
    const session::FindResult found = opened ? session.find(typed, session::Match::whole) : session::FindResult{};
    if (session.error()) {
        err << databaseErrorText(*session.error(), database) << std::endl;
        return kNameDatabaseError;
    }
    const int scheme = session.marking.sn;
    out << window::shownName(found.name).toStdString() << '\n'
        << session::structureText(session.record(), window::shownWords()) << '\n'
        << said(QT_TRANSLATE_NOOP("NameReport", "Схема")) << ": " << shown(std::to_string(scheme) + "-точки") << '\n'
        << shown("Тип") << ": " << shown(marking::tooltip(session.chosen(scheme == 2 ? 0 : 2))) << '\n'
        << shown("Группа") << ": " << shown(marking::tooltip(session.chosen(scheme == 2 ? 1 : 3))) << '\n';
    for (const std::string& line : session::shownLines(session.record(), window::shownWords()))
        out << line << '\n';
    out.flush();
    return kNameShown;
}

}  // namespace ormis::app
