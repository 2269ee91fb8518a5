#include "marking/marking_state.h"

#include "marking/swatch_table.h"

#include <algorithm>

namespace ormis::marking {

namespace {
constexpr std::string_view kTwoDotsCaption = "2-точки";
constexpr std::string_view kFourDotsCaption = "4-точки";
std::string join(std::string_view a, std::string_view b) { return std::string(a).append(b); }
}  // namespace

MarkingState::MarkingState(WindowOps& window, const ColourSet& colours) : window_(window), colours_(colours) {}

void MarkingState::defaultMarking()
{
    sn = 2;
    // Dot 7 yellow, dot 6 bordo: the two-dot scheme's start swatches, type first.
    for (const PaletteRole role : {PaletteRole::Type, PaletteRole::Letter}) {
        const Palette& palette = kPalettes[paletteOf(2, role)];
        window_.setDotFill(palette.dot, colour(palette.startSwatch, colours_));
    }
    window_.setMarkingLine({std::string(kStartName)});
    chosen = startSwatches();
}

void MarkingState::setStartName()
{
    trname = kStartName;
    // The bare name never shows: the heading rule replaces it inside this assignment.
    window_.setHeading({trname, false});
}

std::string MarkingState::tagOf(int scheme, PaletteRole role) const
{
    const int p = paletteOf(scheme, role);
    return p < 0 ? std::string() : std::string(tag(chosen[p]));
}

std::string MarkingState::nameOf(int scheme) const
{
    return join(tagOf(scheme, PaletteRole::Type), tagOf(scheme, PaletteRole::Letter));
}

MarkingLine MarkingState::lineOf(int scheme, const std::string& name, bool afterSwitch) const
{
    if (scheme != 4)
        return {name};
    return {name, chosen[paletteOf(4, PaletteRole::Month)], chosen[paletteOf(4, PaletteRole::Year)], afterSwitch};
}

void MarkingState::cv_Click(std::int16_t i)
{
    if (i < 0 || i >= kSwatchCount)
        return;
    // Each palette is tested when its turn comes; a branch closes its own palette, so
    // at most one branch runs.
    for (int p = 0; p < kPaletteCount; ++p)
        if (window_.isPaletteOpen(p))
            applySwatch(p, i);
}

void MarkingState::applySwatch(int p, std::int16_t i)
{
    const Palette& palette = kPalettes[p];
    const bool namesTheTransistor = palette.role == PaletteRole::Type || palette.role == PaletteRole::Letter;
    chosen[p] = i;
    window_.setDotFill(palette.dot, colour(i, colours_));
    if (namesTheTransistor)
        trname = nameOf(palette.scheme);
    window_.setMarkingLine(lineOf(palette.scheme, namesTheTransistor ? trname : nameOf(palette.scheme), false));
    window_.closePalette(p);
    window_.setHeading({namesTheTransistor ? trname : nameOf(palette.scheme)});
    if (namesTheTransistor)
        window_.runLookup();
}

void MarkingState::sw_Click()
{
    if (sn == 4)
        switchToTwoDots();
    else
        switchToFourDots();
}

void MarkingState::switchToTwoDots()
{
    sn = 2;
    window_.hideUp();
    window_.hideDown();
    setSchemeDotsVisible(2);
    trname = nameOf(2);
    window_.setSchemeCaption(std::string(kTwoDotsCaption));
    window_.setMarkingLine(lineOf(2, trname, false));
    window_.setHeading({trname});
    for (int p = 0; p < kPaletteCount; ++p)
        window_.closePalette(p);
    window_.runLookup();
}

void MarkingState::switchToFourDots()
{
    window_.hideDown();
    window_.hideUp();
    sn = 4;
    for (int p = 0; p < kPaletteCount; ++p)
        window_.closePalette(p);
    setSchemeDotsVisible(4);
    window_.setSchemeCaption(std::string(kFourDotsCaption));
    trname = nameOf(4);
    window_.setHeading({trname, false});
    // Right after a switch the date keeps the separator before the year too: three blanks.
    window_.setMarkingLine(lineOf(4, trname, true));
    window_.runLookup();
}

// Every dot in the order of its number (6 and 7, then 8 to 11): shown when its palette
// belongs to the scheme, else hidden.
void MarkingState::setSchemeDotsVisible(int scheme)
{
    std::array<const Palette*, kPaletteCount> byDot{};
    for (int p = 0; p < kPaletteCount; ++p)
        byDot[p] = &kPalettes[p];
    std::sort(byDot.begin(), byDot.end(), [](const Palette* a, const Palette* b) { return a->dot < b->dot; });
    for (const Palette* palette : byDot)
        window_.setDotVisible(palette->dot, palette->scheme == scheme);
}

void MarkingState::text1_Change() { window_.setHeading({trname}); }

}  // namespace ormis::marking
