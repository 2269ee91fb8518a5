// The window in English: the heading, the lines, the swatches, the finder and the screen
// reader's names in English, names in datasheet Latin, and no visible or spoken text of the
// window left in Russian but the stored remarks, which are data.
#include "running_window.h"
#include "app/answer_copy.h"
#include "window/find_popup.h"
#include "window/help_window.h"
#include "window/interface_language.h"
#include "session/record_words.h"
#include "window/shown_text.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <optional>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;

namespace {

constexpr char kRemark[] = "Справочный лист radiolibrary.ru.";

bool hasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// Every text the accessibility tree holds under iface: what a screen reader reads.
void collectSpoken(QAccessibleInterface* iface, QStringList& texts)
{
    if (!iface)
        return;
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << iface->text(kind);
    for (int i = 0; i < iface->childCount(); ++i)
        collectSpoken(iface->child(i), texts);
}

class EnglishWindow : public ::testing::Test {
protected:
    EnglishWindow()
    {
        ormis::window::useLanguage(ormis::window::Language::English);
        ormis::test::writeDb(
            dir / "trans.mdb",
            {ormis::test::annotatedTransistor("КТ502А", {25.0f, 350.0f, 150.0f, ormis::jet::Null{}, 350.0f, std::string("40(-)120")},
                                              std::string(kRemark),
                                              std::string("https://radiolibrary.ru/reference/transistor/kt502a.html"))},
            ormis::test::annotatedTransistorColumns());
        w.emplace(dir.path());
    }
    ~EnglishWindow() override { ormis::window::useLanguage(ormis::window::Language::Russian); }

    // Every caption, line, tooltip and accessible text the window has now, the remark taken out.
    QStringList everyText()
    {
        auto& ui = w->form.controls();
        QStringList texts{ui.form.caption(), ui.text1.caption(), ui.text1.toolTipText(), ui.transistor.caption(),
                          ui.transistor.toolTipText(), ui.oprnold.caption(), ui.sw.caption(), ui.up.caption(),
                          ui.down.caption()};
        for (const ormis::toolkit::TextBox* box : {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Text7})
            texts << box->text() << box->toolTipText();
        for (int i = 0; i < 3; ++i)
            texts << ui.vyv(i).caption();
        // What the window says of itself: the tips of the dots and the button, the structure,
        // the copied answer, the help and the About.
        texts << ui.structure.caption() << ui.sw.widget()->toolTip() << ormis::app::answerText(w->form);
        for (int k = 6; k <= 11; ++k)
            texts << ui.shape(k).toolTipText();
        texts << ormis::window::helpText() << ormis::window::aboutText(q("2.0"), q("trans.mdb"));
        for (int i = 0; i < ormis::marking::kSwatchCount; ++i)
            texts << ui.cv(i).toolTipText() << ui.cv(i).widget()->accessibleName()
                  << ui.cv(i).widget()->accessibleDescription();
        collectSpoken(QAccessible::queryAccessibleInterface(&w->form.widget()), texts);
        for (int k = 6; k <= 11; ++k)
            collectSpoken(QAccessible::queryAccessibleInterface(ui.shape(k).focusStop()), texts);
        for (QString& text : texts)
            text.remove(q(kRemark));
        return texts;
    }

    static void expectNoRussian(const QStringList& texts)
    {
        for (const QString& text : texts)
            EXPECT_FALSE(hasCyrillic(text)) << "left in Russian: " << text.toStdString();
    }

    ormis::test::ScratchDir dir;
    std::optional<RunningWindow> w;
};

}  // namespace

TEST_F(EnglishWindow, HeadingLinesAndSwatchesReadInEnglish)
{
    ASSERT_TRUE(w->loaded);
    auto& ui = w->form.controls();
    EXPECT_EQ(ui.form.caption(), "Ormis (TO-92)  version 2.0");
    EXPECT_EQ(w->heading(), "KT502A transistor parameters");
    EXPECT_EQ(w->markingLine(), "KT502A");
    EXPECT_EQ(w->schemeCaption(), "2 dots");
    EXPECT_EQ(w->parameterLines(),
              (std::array<QString, 6>{"Uce= 25 V", "Ic_pulse= 350 mA", "Ic= 150 mA", "fT= —", "Pdiss= 350 mW",
                                      "DC current gain hFE (min(typ)max)= 40(-)120"}));
    EXPECT_EQ(ui.Text5.toolTipText(), "no figure in the sources\n" + q(kRemark) + "\nSource: radiolibrary.ru");
    EXPECT_EQ(ui.cv(6).toolTipText(), "yellow — KT502");
    EXPECT_EQ(ui.cv(6).widget()->accessibleDescription(), "KT502, 7 of 11");
    EXPECT_EQ(ui.cv(20).widget()->accessibleDescription(), "group L(I), 10 of 11");
    EXPECT_EQ((QStringList{ui.vyv(0).caption(), ui.vyv(1).caption(), ui.vyv(2).caption()}),
              (QStringList{"C", "B", "E"}));
    // Four dots, a month and a year chosen: the date in English.
    w->clickScheme();
    w->pressDot(10);
    w->clickSwatch(46);  // салатовый: May
    EXPECT_EQ(w->markingLine(), "KT351A  May 1985");
    EXPECT_EQ(ui.cv(46).toolTipText(), "lime green — May");
    EXPECT_EQ(ui.shape(10).toolTipText(), "Month: lime green — May. Press to choose its colour.");
    EXPECT_EQ(ui.structure.caption(), "structure unknown");
}

TEST_F(EnglishWindow, CtrlCCopiesTheAnswerInEnglish)
{
    ASSERT_TRUE(w->loaded);
    w->key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "KT502A\nstructure unknown\nKT502A transistor parameters\nUce= 25 V\nIc_pulse= 350 mA\nIc= 150 mA\n"
              "fT= —\nPdiss= 350 mW\nDC current gain hFE (min(typ)max)= 40(-)120\n" +
                  q(kRemark) + "\nSource: radiolibrary.ru\n");
}

TEST_F(EnglishWindow, NothingLeftInRussian)
{
    ASSERT_TRUE(w->loaded);
    QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (accessibility)
        accessibility->setActive(true);
    const QStringList texts = everyText();
    // The walk reaches what is drawn and what is spoken: the heading, a dot's spoken name.
    EXPECT_TRUE(texts.contains("KT502A transistor parameters"));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Type, yellow, KT502"))) << texts.join(" | ").toStdString();
    expectNoRussian(texts);
    w->clickScheme();
    w->pressDot(10);
    w->clickSwatch(46);
    expectNoRussian(everyText());
    if (accessibility)
        accessibility->setActive(false);
}

TEST_F(EnglishWindow, TheFinderSpeaksEnglishAndTakesLatinNames)
{
    ASSERT_TRUE(w->loaded);
    w->form.widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w->form.widget()));
    w->key(Qt::Key_F, Qt::ControlModifier);
    // The finder lies inside the window, as a child of the form's surface.
    ormis::window::FindPopup* popup = nullptr;
    for (QWidget* child : w->form.widget().findChildren<QWidget*>())
        if (auto* found = dynamic_cast<ormis::window::FindPopup*>(child); found && found->isVisible())
            popup = found;
    ASSERT_NE(popup, nullptr);
    QLineEdit* field = &popup->field();
    QListWidget* list = &popup->list();
    QStringList texts{popup->accessibleName(), field->placeholderText(), field->accessibleName(),
                      list->accessibleName(), popup->note().text()};
    QTest::keyClicks(field, "kt3102");
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->item(0)->text(), "KT3102A");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text() << list->item(i)->data(Qt::AccessibleTextRole).toString();
    field->clear();
    QTest::keyClicks(field, "xyz");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(popup->note().text(), "No KT-26 colour marking gives this name");
    texts << popup->note().text() << field->accessibleDescription();
    expectNoRussian(texts);
    field->clear();
    QTest::keyClicks(field, "kt3102l(i)");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(w->markingLine(), "KT3102L(I)");
    EXPECT_EQ(w->form.marking.trname, "КТ3102Л(И)") << "the lookup goes on with the composed name";
}

// The texts the window-free parts compose, and the record's words, piece by piece, as the
// English window shows them.
TEST(ShownText, EnglishWordsAroundRussianData)
{
    using ormis::lookup::Number;
    ormis::lookup::Record record = ormis::lookup::recordNotFound();
    record.found = true;
    record.quantities[1].value = Number{ormis::jet::Value(12345678.0f)};
    record.quantities[0].value = Number{ormis::jet::Value(1.0f)};
    record.notes = {true, "Справочный лист.", "https://a.ru https://b.ru https://c.ru https://d.ru", ""};
    const auto line = [](const ormis::lookup::Record& r, std::size_t i) {
        return QString::fromStdString(ormis::session::shownLines(r, ormis::window::shownWords())[i]);
    };
    const auto tip = [](const ormis::lookup::Record& r, std::size_t i) {
        return QString::fromStdString(ormis::session::tipsOf(r, ormis::window::shownWords())[i]);
    };
    ormis::window::useLanguage(ormis::window::Language::English);
    const std::pair<QString, QString> cases[] = {
        {ormis::window::shownMarkingLine({"КТ3102М(К)", 53, 63, false}), "KT3102M(K)  December 1986"},
        {ormis::window::shownMarkingLine({"КТ3107И", 47, 54, true}), "KT3107I  June   1977"},
        {ormis::window::shownHeading({"КП364Ж"}), "KP364ZH transistor parameters"},
        {ormis::window::shownHeading({"КП364Ж", false}), "KP364ZH"},
        {ormis::window::shownWord("Месяц") + ": " + ormis::window::shownWord("тёмн.коричневый") + " — " +
             ormis::window::shownWord("октябрь"),
         "Month: dark brown — October"},
        {line(record, 1), "Ic_pulse= 1.234568E+07 mA"},
        {line(record, 3), "fT= —"},
        {line(ormis::lookup::recordNotFound(), 0), "not in the database"},
        {line(ormis::lookup::recordNotFound(), 1), ""},
        {tip(record, 4), q("no figure in the sources\nСправочный лист.\nSources: a.ru, b.ru, c.ru and others")},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
    ormis::window::useLanguage(ormis::window::Language::Russian);
    EXPECT_EQ(ormis::window::shownMarkingLine({"КТ3102М(К)", 53, 63, false}), q("КТ3102М(К)  декабрь 1986"));
    EXPECT_EQ(line(record, 0), q("Uke= 1 В"));
}
