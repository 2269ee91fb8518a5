#include "app/form1.h"

#include "app/answer_copy.h"
#include "app/database_error_text.h"
#include "app/find_by_name.h"
#include "app/forgiving_palettes.h"
#include "app/window_guide.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "toolkit/key_codes.h"
#include "toolkit/tab_chain.h"
#include "window/interface_language.h"
#include "window/package_drawing.h"
#include "window/shown_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <iostream>

namespace ormis::app {

Form1::Form1()
    : ui(std::make_unique<window::Form1Controls>()),
      palettes_(std::make_unique<window::PalettePanels>(ui->cv, ui->pal, ui->shape(1), colours))
{
    // Swatches loaded later take the handler from cv(0).
    ui->cv.setClickHandler([this](int i) { cv_Click(static_cast<std::int16_t>(i)); });
    ui->form.setMouseDownHandler(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    ui->sw.setClickHandler([this] { sw_Click(); });
    ui->text1.setChangeHandler([this] { text1_Change(); });
    ui->Text2.setChangeHandler([this] { Text2_Change(); });
    finder_ = std::make_unique<FindByName>(*this);
    forgiving_ = std::make_unique<ForgivingPalettes>(*this);
    copy_ = std::make_unique<AnswerCopy>(
        *this, [this] { guide_->showHelp(); }, [this] { guide_->showAbout(); });
}

Form1::~Form1() = default;

// Whoever asks for the window or its controls gets them whole.
QWidget& Form1::widget()
{
    palettesMade_.run();
    return *ui->form.widget();
}

window::Form1Controls& Form1::controls()
{
    palettesMade_.run();
    return *ui;
}

window::PalettePanels& Form1::palettes()
{
    palettesMade_.run();
    return *palettes_;
}

bool Form1::Form_Load()
{
    // 1. Outer size 7500 x 4600 twips.
    ui->form.setWidth(7500);
    ui->form.setHeight(4600);
    // 2. wf, hf read back from the window.
    wf = ui->form.width();
    hf = ui->form.height();
    // 3. The centre of the window.
    xcf = wf / 2;
    ycf = hf / 2;
    // 4. Coordinates in twips from here on.
    ui->form.setScaleMode(toolkit::kScaleTwips);
    // 5. Repaint the body of the design.
    ui->shape(1).refresh();
    // 6. The colour set; every later step that names a colour needs it.
    marking::setColors(colours);
    // 7. The package drawing fills the element table.
    window::drawPackage(*ui, {wf, hf, xcf, ycf}, colours, el);
    // 8-9. The swatches and palettes, every one closed: nothing of them is seen until a dot is
    // pressed, so they are made once the first frame is out (makePalettes), or at the first key or
    // press before that. Until then the design's first swatch and panel are hidden, as step 9 leaves them.
    ui->cv(0).setVisible(false);
    ui->pal(0).setVisible(false);
    // 10. The default marking.
    session.defaultMarking();
    // 11. The database and its table.
    if (!openDatabase())
        return false;
    // 12-13. The start name, the heading rule inside it, then the first lookup; a match fills the lines.
    if (!session.startName()) {
        reportDatabaseError(*session.error());
        return false;
    }
    reachDotsFromTheKeyboard();
    // The dots exist from the package drawing on, and the marking is set: their tips can tell it.
    guide_ = std::make_unique<WindowGuide>(*this);
    palettesMade_.arm(*ui->form.widget());
    ui->form.afterFirstFrame([this] { palettesMade_.run(); });
    return true;
}

// Start-up steps 8 and 9, then the keyboard's way through the swatches.
void Form1::makePalettes()
{
    // 8. Swatches, then palettes, placed from the body.
    palettes_->inicv();
    palettes_->inipal();
    // 9. All six palettes closed, in order (pal0reset .. pal5reset).
    for (int p = 0; p < marking::kPaletteCount; ++p)
        palettes_->closePalette(p);
    chainTabOrder();
    // The swatches were raised above the dots' keyboard stops, made before them; the stops go back
    // on top, where the stacking and a screen reader's list of the window's parts have them.
    for (const marking::Palette& palette : marking::kPalettes)
        ui->shape(palette.dot).focusStop()->raise();
    guide_->dressSwatches();
}

// The dots as keyboard stops, named for screen readers, the first one focused.
void Form1::reachDotsFromTheKeyboard()
{
    for (const marking::Palette& palette : marking::kPalettes) {
        const int k = palette.dot;
        toolkit::Shape& dot = ui->shape(k);
        dot.setTabStop(true);
        dot.setKeyDownHandler([this](int index, int keyCode, int shift) { shape_KeyDown(index, keyCode, shift); });
        dot.setAccessibleNameSource([this, k] { return window::shownDot(marking, k); });
        // The focus is on a dot after every choice, so its description tells what the choice made.
        dot.setAccessibleDescriptionSource([this] {
            return window::shownResult(marking.trname, session.answer()) + QStringLiteral(", ") +
                   QString::fromStdString(session::structureText(session.record(), window::shownWords()));
        });
    }
    ui->shape(marking::kPalettes[0].dot).focusStop()->setFocus(Qt::OtherFocusReason);
}

// Tab runs through the dots of the scheme shown (type, letter, month, year), each followed
// by its palette's swatches while that palette is open, then the scheme button and the
// parameter lines in the design's order. The panels are no stops: there is nothing to do on them.
void Form1::chainTabOrder()
{
    std::vector<QWidget*> stops;
    for (int p = 0; p < marking::kPaletteCount; ++p) {
        stops.push_back(ui->shape(marking::kPalettes[p].dot).focusStop());
        for (int i = marking::kPalettes[p].first; i <= marking::kPalettes[p].last; ++i)
            stops.push_back(ui->cv(i).widget());
        ui->pal(p).widget()->setFocusPolicy(Qt::NoFocus);
    }
    for (toolkit::WindowedControl* control : std::initializer_list<toolkit::WindowedControl*>{
             &ui->sw, &ui->down, &ui->up, &ui->Text2, &ui->Text3, &ui->Text4, &ui->Text5, &ui->Text6, &ui->Text7})
        stops.push_back(control->widget());
    toolkit::chainTabOrder(stops);
    ui->cv.setKeyDownHandler([this](int i, int keyCode, int shift) { cv_KeyDown(i, keyCode, shift); });
}

void Form1::useDatabase(lookup::DatabaseChoice database) { databaseChoice_ = std::move(database); }

bool Form1::openDatabase()
{
    if (!databaseChoice_)
        databaseChoice_ =
            lookup::findDatabase(lookup::placesOfThisProcess(QCoreApplication::applicationDirPath().toStdString()));
    if (!session.openDatabase(databaseChoice_->file)) {
        reportDatabaseError(*session.error());
        return false;
    }
    return true;
}

void Form1::reportDatabaseError(const jet::JetError& error)
{
    const std::string text = databaseErrorText(error, *databaseChoice_);
    std::cerr << text << std::endl;
    // Offscreen nobody could see the box, let alone close it; stderr carries the text there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QWidget* window = ui->form.widget();
    QMessageBox box(QMessageBox::Critical, ui->form.caption(), QString::fromStdString(text), QMessageBox::Ok,
                    window->isVisible() ? window : nullptr);
    // The toolkit's translations leave this one button English.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Form1", "ОК"));
    box.exec();
}

void Form1::show() { ui->form.show(); }

// Every button and shift state counts the same. A dot pressed takes the keyboard's focus, so
// the keys go on from there.
void Form1::Form_MouseDown(int /*button*/, int /*shift*/, float X, float Y)
{
    palettesMade_.run();
    openedByPress_ = -1;
    session.mouseDown(X, Y);
    if (openedByPress_ >= 0)
        if (QWidget* stop = ui->shape(marking::kPalettes[openedByPress_].dot).focusStop())
            stop->setFocus(Qt::MouseFocusReason);
}

void Form1::sw_Click() { session.sw_Click(); }

void Form1::cv_Click(std::int16_t i) { session.cv_Click(i); }

void Form1::text1_Change() { session.text1_Change(); }

void Form1::Text2_Change() {}

namespace {

session::Key keyOf(int keyCode)
{
    switch (keyCode) {
    case toolkit::vbKeySpace: return session::Key::space;
    case toolkit::vbKeyReturn: return session::Key::enter;
    case toolkit::vbKeyEscape: return session::Key::escape;
    case toolkit::vbKeyUp: return session::Key::up;
    case toolkit::vbKeyDown: return session::Key::down;
    case toolkit::vbKeyLeft: return session::Key::left;
    case toolkit::vbKeyRight: return session::Key::right;
    default: return session::Key::other;
    }
}

}  // namespace

void Form1::shape_KeyDown(int k, int keyCode, int /*shift*/)
{
    palettesMade_.run();
    session.dotKey(k, keyOf(keyCode));
}

// Home and End go to the palette's first and last swatch; the other keys are the session's.
void Form1::cv_KeyDown(int i, int keyCode, int /*shift*/)
{
    const int p = marking::palette(i);
    if (p >= 0 && (keyCode == toolkit::vbKeyHome || keyCode == toolkit::vbKeyEnd)) {
        focusSwatch(keyCode == toolkit::vbKeyHome ? marking::kPalettes[p].first : marking::kPalettes[p].last);
        return;
    }
    session.swatchKey(i, keyOf(keyCode));
}

void Form1::focusDot(int p)
{
    if (QWidget* stop = ui->shape(marking::kPalettes[p].dot).focusStop())
        stop->setFocus(Qt::OtherFocusReason);
}

void Form1::focusSwatch(int i)
{
    if (ui->cv.contains(i))
        ui->cv(i).widget()->setFocus(Qt::OtherFocusReason);
}

// Before the palettes are made every one is closed, and none can open.
void Form1::openPalette(int p)
{
    openedByPress_ = p;
    if (palettesMade_.done())
        palettes_->openPalette(p);
}

void Form1::closePalette(int p)
{
    if (palettesMade_.done())
        palettes_->closePalette(p);
}

void Form1::setDotFill(int k, marking::Colour colour)
{
    ui->shape(k).setFillColor(colour);
    if (guide_)
        guide_->refreshDotTip(k);
}

void Form1::setDotVisible(int k, bool visible) { ui->shape(k).setVisible(visible); }

void Form1::setMarkingLine(const marking::MarkingLine& line) { ui->transistor.setCaption(window::shownMarkingLine(line)); }

// The label raises text1_Change itself, inside the assignment, when the text differs.
void Form1::setHeading(const marking::Heading& heading) { ui->text1.setCaption(window::shownHeading(heading)); }

void Form1::setSchemeCaption(const std::string& text)
{
    ui->sw.setCaption(window::shownWord(text));
    if (guide_)
        guide_->refreshTips();
}

void Form1::hideUp() { ui->up.setVisible(false); }

void Form1::hideDown() { ui->down.setVisible(false); }

std::array<toolkit::TextBox*, 6> Form1::parameterBoxes() const
{
    return {&ui->Text2, &ui->Text3, &ui->Text4, &ui->Text5, &ui->Text6, &ui->Text7};
}

void Form1::setParameterLines(const session::Lines& lines)
{
    shownRecord_.reset();
    const auto boxes = parameterBoxes();
    for (std::size_t i = 0; i < lines.size(); ++i)
        boxes[i]->setText(QString::fromStdString(lines[i]));
}

// The lines, what a screen reader hears of them, and the tooltips. The tooltips show the
// record's remark on every line; a screen reader hears it once, as the heading's description,
// and on a line only what is true of that line.
void Form1::showRecord(const lookup::Record& record)
{
    // Most names a choice composes on the way to the one wanted are in no record, and each
    // lookup shows its record again: the lines, their tips and what is heard of them stay.
    const window::Language language = window::interfaceLanguage();
    if (shownRecord_ && shownRecord_->first == record && shownRecord_->second == language)
        return;
    const session::Say say = window::shownWords();
    setParameterLines(session::shownLines(record, say));
    shownRecord_.emplace(record, language);
    const auto boxes = parameterBoxes();
    // A reader reads a line by its text, in flat review too, so the text holds the quantity;
    // a name besides would be heard twice on every Tab.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setSpoken(QString(), QString::fromStdString(session::spokenName(i, say)) + QStringLiteral(", ") +
                                           QString::fromStdString(session::spokenValue(record, i, say)));
    ui->structure.setCaption(QString::fromStdString(session::structureText(record, say)));
    const session::Tips tips = session::tipsOf(record, say);
    ui->text1.setToolTipText(QString::fromStdString(tips[0]));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setToolTipText(QString::fromStdString(tips[i + 1]));
        boxes[i]->setAccessibleDescription(QString::fromStdString(session::lineNote(record, i, say)));
    }
}

void Form1::moveFocus(const session::Focus& focus)
{
    if (focus.on == session::Focus::On::dot)
        focusDot(focus.index);
    else if (focus.on == session::Focus::On::swatch)
        focusSwatch(focus.index);
    // Back to where it was: the finder keeps that place itself.
}

bool Form1::hasRecord() const { return session.hasRecord(); }

// An engine error after start-up (a column the table lacks) ends the program once the user
// has been told.
void Form1::lookupFailed(const jet::JetError& error)
{
    reportDatabaseError(error);
    QCoreApplication::exit(kDatabaseErrorStatus);
}

}  // namespace ormis::app
