#include "web/web_window.h"

#include "lookup/error_report.h"
#include "web/engine_words.h"
#include "window/finder_texts.h"

namespace ormis::web {

bool WebWindow::open(const std::filesystem::path& databaseFile) { return session.start(databaseFile); }

std::string WebWindow::error() const
{
    if (!session.error())
        return {};
    if (!english())
        return lookup::errorReport(*session.error(), session.databaseFile());
    jet::JetError said = *session.error();
    said.text = englishEngineText(said.text);
    return lookup::errorReport(said, session.databaseFile(), {}, englishReportWords());
}

void WebWindow::chooseSwatch(int i)
{
    if (i >= 0 && i < marking::kSwatchCount)
        session.cv_Click(static_cast<std::int16_t>(i));
}

session::Key WebWindow::keyOf(int key)
{
    return key >= 0 && key < int(std::size(kKeyNames)) ? static_cast<session::Key>(key) : session::Key::other;
}

void WebWindow::swatchKey(int i, int key)
{
    if (i >= 0 && i < marking::kSwatchCount)
        session.swatchKey(i, keyOf(key));
}

WebWindow::FindResult WebWindow::find(std::string_view typed)
{
    switch (session.find(typed).verdict) {
    case session::FindResult::Verdict::chosen: return {true, {}};
    case session::FindResult::Verdict::several: return {false, words().word("FindPopup", window::kSeveralNamesMessage)};
    case session::FindResult::Verdict::none: break;
    }
    return {false, words().word("FindPopup", window::kNoSuchNameMessage)};
}

}  // namespace ormis::web
