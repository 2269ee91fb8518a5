// No text of the window is cut where the installed fonts are wider than the design's metrics.
// Run with a font configuration that offers DejaVu alone (as a minimal Debian has it, without
// the metric-compatible Liberation), through every name of both schemes, every month, the
// finder's messages, in Russian and in English: each caption, line and message lies whole in
// its box and inside the window, in its design face's stand-in at a readable size.
#include "running_window.h"
#include "typing.h"

#include "toolkit/fonts.h"
#include "window/find_popup.h"
#include "window/interface_language.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <set>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;
namespace marking = ormis::marking;
namespace toolkit = ormis::toolkit;

namespace {

// Read by fontconfig when the application object starts, after this.
[[maybe_unused]] const bool kDejaVuOnly = qputenv("FONTCONFIG_FILE", ORMIS_DEJAVU_FONTS_CONF);

struct Problems {
    std::set<std::string> seen;  // each fault once
    // A text cut where `what` says.
    void add(const QString& what, const QString& text) { report(what + QStringLiteral(" cut: \"") + text + '"'); }
    void report(const QString& fault)
    {
        // The first few are enough to see what is wrong.
        if (seen.insert(fault.toStdString()).second && seen.size() <= 20)
            ADD_FAILURE() << fault.toStdString();
    }
};

void expectReadableStandIn(const QFont& drawn, const QFont& design, const QString& what, Problems& problems)
{
    const QFontInfo info(drawn);
    // Below three quarters of its size a text reads badly; the window makes room instead.
    if (info.family() != QFontInfo(design).family() || 4 * info.pixelSize() < 3 * QFontInfo(design).pixelSize()) {
        problems.report(what + QStringLiteral(" drawn in ") + info.family() + QStringLiteral(" ") +
                        QString::number(info.pixelSize()) + QStringLiteral(" px"));
    }
}

// Every text the window shows now, each against its box and the window's edges.
void checkWindow(RunningWindow& w, Problems& problems)
{
    auto& ui = w.form.controls();
    const QRect client = ui.form.widget()->rect();
    // Painted captions: the line as drawn, which may run past the label's box where nothing
    // else is (the design's longest heading does), but not past the window or over a box.
    std::vector<std::pair<QString, const toolkit::Label*>> labels = {
        {QStringLiteral("heading"), &ui.text1},
        {QStringLiteral("marking line"), &ui.transistor},
        {QStringLiteral("signature"), &ui.oprnold},
    };
    for (int i = 0; i < 3; ++i)
        labels.push_back({QStringLiteral("lead letter"), &ui.vyv(i)});
    std::vector<QRectF> lines;
    for (const auto& [what, label] : labels) {
        if (!label->visible())
            continue;
        const QFontMetricsF metrics(label->drawnFont());
        const QRectF box = label->pixelRect(1.0);
        const double width = metrics.horizontalAdvance(label->caption());
        const double left = label->alignment() == toolkit::Alignment::centre ? box.center().x() - width / 2
            : label->alignment() == toolkit::Alignment::right                ? box.right() - width
                                                                             : box.left();
        const QRectF line(left, box.top(), width, metrics.height());
        if (line.left() < client.left() || line.right() > client.right() + 1)
            problems.add(what + QStringLiteral(" by the window's edge"), label->caption());
        for (toolkit::TextBox* box : {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7})
            if (line.intersects(QRectF(box->widget()->geometry())))
                problems.add(what + QStringLiteral(" under a parameter line"), label->caption());
        for (const QRectF& other : lines)
            if (line.intersects(other))
                problems.add(what + QStringLiteral(" over another caption"), label->caption());
        lines.push_back(line);
        expectReadableStandIn(label->drawnFont(), label->font(), what, problems);
    }
    // Parameter lines: from the text's start to the box's end, or to the window's edge where the
    // box reaches past it (the gain line's does).
    for (toolkit::TextBox* box : {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7}) {
        QLineEdit* edit = box->lineEdit();
        const QRect geometry = edit->geometry();
        const int start = geometry.left() + edit->textMargins().left() + 2;
        const int end = std::min(geometry.left() + geometry.width() - 2, client.width());
        const double width = QFontMetricsF(edit->font()).horizontalAdvance(edit->text());
        if (start + width + 1 > end)
            problems.add(QStringLiteral("parameter line"), edit->text());
        expectReadableStandIn(edit->font(), box->font(), QStringLiteral("parameter line"), problems);
    }
    // The scheme button's caption, inside what the style draws it in.
    QPushButton* sw = ui.sw.button();
    QStyleOptionButton option;
    option.initFrom(sw);
    option.rect = sw->rect();
    const QRect contents = sw->style()->subElementRect(QStyle::SE_PushButtonContents, &option, sw);
    if (QFontMetricsF(sw->font()).horizontalAdvance(sw->text()) > contents.width())
        problems.add(QStringLiteral("scheme button"), sw->text());
    expectReadableStandIn(sw->font(), ui.sw.font(), QStringLiteral("scheme button"), problems);
}

// Every name of the two-dot scheme, then of the four-dot scheme with every month (each with
// another year), checked after each choice.
void chooseEverything(RunningWindow& w, Problems& problems)
{
    const auto choose = [&](int p, int i) {
        w.pressDot(marking::kPalettes[p].dot);
        w.clickSwatch(i);
        checkWindow(w, problems);
    };
    checkWindow(w, problems);
    for (int t = marking::kPalettes[0].first; t <= marking::kPalettes[0].last; ++t) {
        choose(0, t);
        for (int l = marking::kPalettes[1].first; l <= marking::kPalettes[1].last; ++l)
            choose(1, l);
    }
    w.clickScheme();
    checkWindow(w, problems);
    int year = 0;
    for (int t = marking::kPalettes[2].first; t <= marking::kPalettes[2].last; ++t) {
        choose(2, t);
        for (int l = marking::kPalettes[3].first; l <= marking::kPalettes[3].last; ++l) {
            choose(3, l);
            for (int m = marking::kPalettes[4].first; m <= marking::kPalettes[4].last; ++m) {
                choose(4, m);
                choose(5, marking::kPalettes[5].first + year++ % marking::kPalettes[5].count());
            }
        }
    }
    w.clickScheme();
}

// The finder's hint and its two messages, each whole in its place below the list.
void checkFinder(RunningWindow& w, Problems& problems)
{
    w.form.widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form.widget()));
    w.key(Qt::Key_F, Qt::ControlModifier);
    ormis::window::FindPopup* popup = nullptr;
    // The finder declares no meta-object of its own: found by its C++ type.
    for (QWidget* child : w.form.widget().findChildren<QWidget*>())
        if (auto* found = dynamic_cast<ormis::window::FindPopup*>(child); found && found->isVisible())
            popup = found;
    ASSERT_NE(popup, nullptr);
    const auto checkNote = [&](const char* what) {
        QLabel& note = popup->note();
        const QRect list = popup->list().geometry();
        const bool whole = note.height() >= note.heightForWidth(note.width()) && !note.geometry().intersects(list) &&
            popup->contentsRect().contains(note.geometry()) && w.form.widget().rect().contains(popup->geometry());
        if (!whole)
            problems.add(QString::fromUtf8(what), note.text());
    };
    checkNote("the finder's hint");
    ormis::test::typeText(&popup->field(), q("кт3"));
    QTest::keyClick(&popup->field(), Qt::Key_Return);
    checkNote("the finder's message for several names");
    ormis::test::typeText(&popup->field(), q("zz"));
    checkNote("the finder's message for no name");
    QTest::keyClick(&popup->field(), Qt::Key_Escape);
}

class DejaVuOnly : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QStringList families = QFontDatabase::families();
        if (!families.contains(QStringLiteral("DejaVu Serif")))
            GTEST_SKIP() << "DejaVu is not installed (Debian package fonts-dejavu-core)";
        for (const QString& family : families)
            ASSERT_FALSE(family.startsWith(QStringLiteral("Liberation"))) << "the font configuration offers more than DejaVu";
        ASSERT_EQ(toolkit::designFont(toolkit::kTimesNewRoman, 9.75, true).family(), QStringLiteral("DejaVu Serif"));
    }
    void TearDown() override { ormis::window::useLanguage(ormis::window::Language::Russian); }
};

}  // namespace

TEST_F(DejaVuOnly, EveryCaptionLineAndMessageFitsItsBoxInBothLanguages)
{
    for (const auto language : {ormis::window::Language::Russian, ormis::window::Language::English}) {
        SCOPED_TRACE(language == ormis::window::Language::Russian ? "Russian" : "English");
        ormis::window::useLanguage(language);
        RunningWindow w;
        ASSERT_TRUE(w.loaded);
        Problems problems;
        chooseEverything(w, problems);
        checkFinder(w, problems);
    }
}
