#include "window/palette_panels.h"

#include "marking/spoken_marking.h"

#include "marking/swatch_table.h"
#include "window/palette_geometry.h"
#include "window/shown_text.h"

#include <QString>
#include <QWidget>

namespace ormis::window {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

PalettePanels::PalettePanels(toolkit::ControlArray<toolkit::PictureBox>& cv,
                             toolkit::ControlArray<toolkit::PictureBox>& pal, const toolkit::Shape& body,
                             const marking::ColourSet& colours)
    : cv_(cv), pal_(pal), body_(body), colours_(colours)
{}

void PalettePanels::inicv()
{
    for (int i = 1; i < marking::kSwatchCount; ++i) {
        toolkit::PictureBox& swatch = cv_.Load(i);
        swatch.setHeight(hcv);
        swatch.setWidth(wcv);
    }
}

void PalettePanels::inipal()
{
    for (int i = 1; i < marking::kPaletteCount; ++i)
        pal_.Load(i);
    for (int i = 0; i < marking::kPaletteCount; ++i) {
        pal_(i).setVisible(false);
        pal_(i).setWidth(panelWidth());
    }
    for (int i = 0; i < marking::kSwatchCount; ++i) {
        cv_(i).setHeight(hcv);
        cv_(i).setWidth(wcv);
        cv_(i).setVisible(false);
    }
    // inpal0 .. inpal5, in that order: one per row of the palette table.
    for (int p = 0; p < marking::kPaletteCount; ++p)
        buildPalette(p);
}

void PalettePanels::buildPalette(int p)
{
    const marking::Palette& run = marking::kPalettes[p];
    palt[p] = marking::kPalettes[p].palt;
    pall[p] = window::pall(p, body_.left(), body_.width());

    toolkit::PictureBox& panel = pal_(p);
    panel.setHeight(panelHeight(p));
    panel.setWidth(panelWidth());
    panel.setTop(palt[p]);
    panel.setLeft(pall[p]);
    // Entering the pane, a screen reader says which palette opened.
    panel.widget()->setAccessibleName(shownSpokenWord(marking::paletteName(p)));

    for (int i = run.first; i <= run.last; ++i) {
        toolkit::PictureBox& swatch = cv_(i);
        const QString name = shownWord(marking::tooltip(i));
        swatch.setBackColor(marking::colour(i, colours_));
        swatch.setToolTipText(name);
        swatch.setTag(fromUtf8(marking::tag(i)));
        swatch.setAccessibleGroup(panel);
        // A screen reader announces the colour in full words, then what it means here.
        swatch.widget()->setAccessibleName(shownSpokenWord(marking::spokenColour(i)));
        swatch.widget()->setAccessibleDescription(shownMeaning(i));
    }
    cv_(run.first).setTop(firstSwatchTop(p));

    for (int i = run.first; i <= run.last; ++i) {
        toolkit::PictureBox& swatch = cv_(i);
        swatch.setLeft(swatchLeft(pall[p]));
        swatch.setVisible(true);
        swatch.zOrder();
    }
    for (int i = run.first + 1; i <= run.last; ++i)
        cv_(i).setTop(nextSwatchTop(cv_(i - 1).top()));
}

void PalettePanels::showPalette(int p, bool visible)
{
    pal_(p).setVisible(visible);
    const marking::Palette& run = marking::kPalettes[p];
    for (int i = run.first; i <= run.last; ++i)
        cv_(i).setVisible(visible);
}

void PalettePanels::openPalette(int p) { showPalette(p, true); }

void PalettePanels::closePalette(int p) { showPalette(p, false); }

bool PalettePanels::isOpen(int p) const { return pal_(p).visible(); }

}  // namespace ormis::window
