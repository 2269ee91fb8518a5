#include "window/form1_controls.h"

#include "window/package_geometry.h"

#include "marking/colours.h"
#include "toolkit/tab_chain.h"
#include "window/app_icon.h"
#include "window/shown_text.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ormis::window {
namespace {

const toolkit::Colour kLightGrey = marking::rgb(192, 192, 192);
const toolkit::Colour kBodyGrey = marking::rgb(128, 128, 128);

void designTextBox(toolkit::TextBox& box, float left, float top, float width, float height, const char* text,
                   int tabIndex, const QFont& font)
{
    box.move(left, top, width, height);
    box.setText(QString::fromUtf8(text));
    box.setTabIndex(tabIndex);
    box.setFont(font);
    box.setBackColor(toolkit::systemColour(toolkit::SystemColour::menu));
    box.setBorderStyle(0);
    box.setLocked(true);
}

void designButton(toolkit::CommandButton& button, float left, float top, float width, float height, const char* caption,
                  int tabIndex, const QFont& font)
{
    button.move(left, top, width, height);
    button.setCaption(QString::fromUtf8(caption));
    button.setTabIndex(tabIndex);
    button.setFont(font);
}

void designLabel(toolkit::Label& label, float left, float top, float width, float height, const char* caption,
                 int tabIndex, const QFont& font)
{
    label.move(left, top, width, height);
    label.setFont(font);
    label.setForeColor(toolkit::systemColour(toolkit::SystemColour::windowText));
    label.setCaption(QString::fromUtf8(caption));
    label.setTabIndex(tabIndex);
}

void designPictureBox(toolkit::PictureBox& box, float left, float top, float width, float height, int tabIndex)
{
    box.move(left, top, width, height);
    box.setBackColor(kLightGrey);
    box.setForeColor(toolkit::systemColour(toolkit::SystemColour::windowText));
    box.setTabIndex(tabIndex);
}

}  // namespace

QString leadLetter(int i)
{
    return QCoreApplication::translate("Form1", kLeadLetters[i]);
}

QFont Form1Controls::windowFont() { return toolkit::designFont(toolkit::kTimesNewRoman, 9.75, true); }

Form1Controls::Form1Controls()
{
    toolkit::installFontSubstitutes();
    const QFont windowFont = Form1Controls::windowFont();
    form.setCaption(QCoreApplication::translate("Form1", "Ormis (TO-92)  версия 2.0"));
    form.setFont(windowFont);
    // The large sizes (the 256-pixel one most of all) are painted and handed to the window
    // system once the window is on the screen, not before it.
    form.setIcon(applicationIcon(std::span(kIconSizes).first(kFirstIconSizes)));
    form.afterFirstFrame([this] { form.setIcon(applicationIcon()); });
    // The design's client area of 8340 x 4230 as an outer size; start-up sets its own.
    form.setWidth(8340 + 2 * 3 * 15);
    form.setHeight(4230 + (2 * 3 + 19) * 15);

    designTextBox(Text7, 2760, 2940, 5175, 330, "Text7", 14, windowFont);
    designTextBox(Text6, 2760, 2610, 3285, 330, "Text6", 13, windowFont);
    designTextBox(Text5, 2760, 2340, 3315, 285, "Text5", 12, windowFont);
    designTextBox(Text4, 2760, 2010, 3315, 330, "Text4", 11, windowFont);
    designTextBox(Text3, 2760, 1680, 3285, 330, "Text3", 10, windowFont);
    designTextBox(Text2, 2760, 1350, 3255, 330, "Text2", 8, windowFont);

    const QFont buttonFont = toolkit::designFont(toolkit::kMsSansSerif, 9.75, true);
    designButton(up, 5040, 720, 570, 225, ">>", 2, buttonFont);
    designButton(down, 4290, 720, 585, 225, "<<", 1, buttonFont);
    up.setVisible(false);
    down.setVisible(false);
    designButton(sw, 4260, 345, 1335, 330, "2-точки", 0, toolkit::designFont(toolkit::kMsSansSerif, 8.25, true));
    sw.setCaption(shownWord("2-точки"));

    toolkit::PictureBox& swatch = cv(0);
    designPictureBox(swatch, 1395, 2730, 270, 135, 6);
    swatch.setTag(QString::fromUtf8("КТ203"));
    swatch.setToolTipText(QString::fromUtf8("бордовый"));
    designPictureBox(pal(0), 1365, 2685, 330, 405, 7);

    designLabel(text1, 2760, 1020, 3255, 315, "", 9, windowFont);

    toolkit::Label& letter = vyv(0);
    designLabel(letter, 870, 3240, 150, 240, "К", 5, toolkit::designFont(toolkit::kMsSansSerif, 9.75, true));
    letter.setCaption(leadLetter(0));
    letter.setBackColor(kLightGrey);
    letter.setAlignment(toolkit::Alignment::centre);
    letter.setAutoSize(true);

    // Latin K and T, then "503" and a Cyrillic А; start-up replaces it unseen.
    designLabel(transistor, 330, 3870, 2415, 270, "KT503А", 4, windowFont);
    transistor.setAlignment(toolkit::Alignment::centre);
    designLabel(oprnold, 5730, 4020, 615, 165, "Quendal", 3, toolkit::designFont(toolkit::kTimesNewRoman, 8.25, false));

    // The one free band beside the parameters wide enough for "структура неизвестна": under
    // the last line, aligned with the lines, in their font. No control of the design moves.
    designLabel(structure, 2760, 3300, 3255, 270, "", 15, windowFont);

    toolkit::Shape& body = shape(1);
    body.move(270, 90, 1320, 1320);
    body.setShape(toolkit::ShapeKind::rectangle);
    body.setFillColor(kBodyGrey);
    body.setFillStyle(toolkit::FillStyle::solid);
    body.setBorderColor(toolkit::systemColour(toolkit::SystemColour::windowText));

    std::vector<toolkit::WindowedControl*> tabChain{&Text7, &Text6, &Text5, &Text4, &Text3, &Text2,
                                                    &up,    &down,  &sw,    &cv(0), &pal(0)};
    std::sort(tabChain.begin(), tabChain.end(),
              [](const toolkit::WindowedControl* a, const toolkit::WindowedControl* b) {
                  return a->tabIndex() < b->tabIndex();
              });
    std::vector<QWidget*> widgets;
    for (const toolkit::WindowedControl* control : tabChain)
        widgets.push_back(control->widget());
    toolkit::chainTabOrder(widgets);
}

}  // namespace ormis::window
