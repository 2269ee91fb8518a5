// The session through the desktop window and --name: Form1 offscreen, driven by the mouse,
// its keys and its finder, shows what the core holds after the same events; --name prints
// what a find leaves. The window-free faces take the same cases in tests/session.
#include "running_window.h"

#include "app/name_report.h"
#include "face_cases.h"
#include "toolkit/key_codes.h"
#include "typing.h"
#include "window/find_popup.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <sstream>

using namespace ormis;
using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
using ormis::test::FaceCase;
using ormis::test::FaceState;

namespace {

int vbKey(const std::string& name)
{
    switch (test::keyNamed(name)) {
    case session::Key::space: return toolkit::vbKeySpace;
    case session::Key::enter: return toolkit::vbKeyReturn;
    case session::Key::escape: return toolkit::vbKeyEscape;
    case session::Key::up: return toolkit::vbKeyUp;
    case session::Key::down: return toolkit::vbKeyDown;
    case session::Key::left: return toolkit::vbKeyLeft;
    case session::Key::right: return toolkit::vbKeyRight;
    case session::Key::other: break;
    }
    return 0;
}

window::FindPopup* openFinder(RunningWindow& w)
{
    w.form.widget().activateWindow();
    if (!QTest::qWaitForWindowActive(&w.form.widget()))
        return nullptr;
    QTest::keyClick(w.window(), Qt::Key_F, Qt::ControlModifier);
    for (QWidget* child : w.form.widget().findChildren<QWidget*>())
        if (auto* popup = dynamic_cast<window::FindPopup*>(child); popup && popup->isVisible())
            return popup;
    return nullptr;
}

void drive(RunningWindow& w, const std::string& step)
{
    const auto part = test::partsOf(step);
    if (part[0] == "dot")
        w.pressDot(std::stoi(part[1]));
    else if (part[0] == "swatch")
        w.clickSwatch(std::stoi(part[1]));
    else if (part[0] == "scheme")
        w.clickScheme();
    else if (part[0] == "key" && part[1] == "dot")
        w.form.shape_KeyDown(std::stoi(part[2]), vbKey(part[3]), 0);
    else if (part[0] == "key")
        w.form.cv_KeyDown(std::stoi(part[2]), vbKey(part[3]), 0);
    else if (part[0] == "find" || part[0] == "escfind") {
        window::FindPopup* popup = openFinder(w);
        ASSERT_NE(popup, nullptr);
        if (part[0] == "find") {
            // The text as pasted: every character, a NUL among them.
            popup->field().setText(QString::fromUtf8(part[1].data(), qsizetype(part[1].size())));
            QTest::keyClick(&popup->field(), Qt::Key_Return);
        } else {
            test::typeText(&popup->field(), q("kt"));
            QTest::keyClick(&popup->field(), Qt::Key_Escape);
        }
        // A name no marking composes leaves the finder open with its message; it closes unchosen.
        if (popup->isVisible())
            QTest::keyClick(&popup->field(), Qt::Key_Escape);
    }
}

std::string focusOf(RunningWindow& w)
{
    QWidget* focused = w.focused();
    for (int k = 6; k <= 11; ++k)
        if (focused == w.dotStop(k))
            return "dot " + std::to_string(k);
    for (int i = 0; i < marking::kSwatchCount; ++i)
        if (focused == w.swatchWidget(i))
            return "swatch " + std::to_string(i);
    return focused ? focused->metaObject()->className() : "nothing";
}

FaceState shownBy(RunningWindow& w, bool withFocus)
{
    auto& ui = w.form.controls();
    FaceState s;
    s.scheme = w.schemeCaption().toStdString();
    s.markingLine = w.markingLine().toStdString();
    s.heading = w.heading().toStdString();
    const auto lines = w.parameterLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        s.lines[i] = lines[i].toStdString();
    s.tips[0] = ui.text1.toolTipText().toStdString();
    const toolkit::TextBox* boxes[] = {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7};
    for (std::size_t i = 0; i < 6; ++i)
        s.tips[i + 1] = boxes[i]->toolTipText().toStdString();
    for (int k = 6; k <= 11; ++k) {
        s.fills[std::size_t(k - 6)] = ui.shape(k).fillColor();
        s.visible[std::size_t(k - 6)] = ui.shape(k).visible();
    }
    s.openPalette = w.openPalette();
    s.failed = w.form.session.error().has_value();
    if (withFocus)
        s.focus = focusOf(w);
    return s;
}

}  // namespace

TEST(Faces, TheDesktopWindowShowsWhatTheCoreHolds)
{
    for (const FaceCase& c : test::faceCases()) {
        SCOPED_TRACE(c.name);
        test::ScratchDir dir;
        const auto file = test::writeFaceDatabase(dir.path(), c.brokenDatabase);
        const FaceState expected = test::coreStateAfter(c, file, c.checksFocus);

        RunningWindow desktop(dir.path());
        ASSERT_TRUE(desktop.loaded && desktop.exposed);
        for (const std::string& step : c.steps)
            drive(desktop, step);
        EXPECT_EQ(shownBy(desktop, c.checksFocus), expected);
    }
}

// --name answers a find with what the window shows after it: the name, its scheme and
// colours, and the six lines; a broken database with the engine's number and status 2.
TEST(Faces, NameReportPrintsWhatAFindLeaves)
{
    for (const FaceCase& c : test::faceCases()) {
        for (const std::string& step : c.steps) {
            const auto part = test::partsOf(step);
            if (part[0] != "find")
                continue;
            SCOPED_TRACE(std::string(c.name) + ": " + step);
            test::ScratchDir dir;
            const auto file = test::writeFaceDatabase(dir.path(), c.brokenDatabase);
            session::Session core;
            ASSERT_TRUE(core.start(file));
            const bool chosen = core.find(part[1]).verdict == session::FindResult::Verdict::chosen;
            std::ostringstream out, err;
            const int status = app::printNameReport(part[1], lookup::namedDatabase(file), out, err);
            if (!chosen) {
                EXPECT_EQ(status, app::kNoSuchName);
                EXPECT_EQ(out.str(), "");
                continue;
            }
            EXPECT_EQ(status, app::kNameShown) << err.str();
            std::istringstream said(out.str());
            std::string line;
            std::vector<std::string> printed;
            while (std::getline(said, line))
                printed.push_back(line);
            ASSERT_EQ(printed.size(), 10u) << out.str();
            EXPECT_EQ(printed[0], core.marking.trname);
            EXPECT_EQ(printed[1], "Схема: " + core.schemeCaption());
            const auto lines = session::shownLines(core.record());
            EXPECT_EQ(std::vector<std::string>(printed.begin() + 4, printed.end()),
                      std::vector<std::string>(lines.begin(), lines.end()));
        }
    }
    test::ScratchDir dir;
    std::ostringstream out, err;
    EXPECT_EQ(app::printNameReport("kt351a", lookup::namedDatabase(test::writeFaceDatabase(dir.path(), true)), out, err),
              app::kNameDatabaseError);
    EXPECT_EQ(err.str().rfind("Ошибка 3265", 0), 0u) << err.str();
}
