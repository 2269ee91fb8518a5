// The six palette panels beside the package and their 64 colour swatches. Swatches and
// panels are sibling picture boxes of the form; every swatch is brought above every
// panel, so a press on a swatch clicks the swatch and a press on a panel's margin falls
// on the panel, which has no handler. A palette is open exactly when its panel is shown.
//
//     PalettePanels palettes(ui.cv, ui.pal, ui.shape(1), colours);
//     ui.cv.setClickHandler([&](int i) { cv_Click(i); });
//     palettes.inicv();
//     palettes.inipal();
//     palettes.pal0reset(); ... palettes.pal5reset();
#pragma once

#include "marking/colours.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"
#include "toolkit/shape.h"
#include "window/hit_test.h"

#include <array>
#include <cstdint>

namespace ormis::window {

class PalettePanels final : public PaletteSwitch {
public:
    // body is shape(1); the palettes are placed from its Left and Width as inipal finds them.
    PalettePanels(toolkit::ControlArray<toolkit::PictureBox>& cv, toolkit::ControlArray<toolkit::PictureBox>& pal,
                  const toolkit::Shape& body, const marking::ColourSet& colours);

    // Creates and sizes swatches 1..63.
    void inicv();
    // Creates panels 1..5, sizes and hides every panel and swatch, then builds each palette.
    void inipal();

    void inpal0() { buildPalette(0); }
    void inpal1() { buildPalette(1); }
    void inpal2() { buildPalette(2); }
    void inpal3() { buildPalette(3); }
    void inpal4() { buildPalette(4); }
    void inpal5() { buildPalette(5); }

    void pal0set() { openPalette(0); }
    void pal1set() { openPalette(1); }
    void pal2set() { openPalette(2); }
    void pal3set() { openPalette(3); }
    void pal4set() { openPalette(4); }
    void pal5set() { openPalette(5); }
    void pal0reset() { closePalette(0); }
    void pal1reset() { closePalette(1); }
    void pal2reset() { closePalette(2); }
    void pal3reset() { closePalette(3); }
    void pal4reset() { closePalette(4); }
    void pal5reset() { closePalette(5); }

    // Shows the panel, then its swatches in ascending order; closing hides the same
    // controls. Neither touches another palette.
    void openPalette(int p) override;
    void closePalette(int p) override;
    bool isOpen(int p) const;

    // Panel tops and lefts as inpal0..inpal5 set them.
    std::array<std::int16_t, marking::kPaletteCount> palt{};
    std::array<float, marking::kPaletteCount> pall{};

private:
    void buildPalette(int p);
    void showPalette(int p, bool visible);

    toolkit::ControlArray<toolkit::PictureBox>& cv_;
    toolkit::ControlArray<toolkit::PictureBox>& pal_;
    const toolkit::Shape& body_;
    const marking::ColourSet& colours_;
};

}  // namespace ormis::window
