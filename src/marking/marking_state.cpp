#include "marking/marking_state.h"

#include "marking/swatch_table.h"

namespace ormis::marking {

namespace {
constexpr std::string_view kTwoDotsCaption = "2-точки";
constexpr std::string_view kFourDotsCaption = "4-точки";
constexpr std::string_view kSeparator = "  ";

std::string join(std::string_view a, std::string_view b) { return std::string(a).append(b); }
}  // namespace

MarkingState::MarkingState(WindowOps& window, const ColourSet& colours) : window_(window), colours_(colours) {}

void MarkingState::defaultMarking()
{
    sn = 2;
    window_.setDotFill(7, colours_.yellow);
    window_.setDotFill(6, colours_.bordo);
    window_.setMarkingLine(std::string(kStartName));
    cvind = 6;
    letind = 11;
    cvind1 = 27;
    cvindl1 = 32;
    mind = 51;
    yind = 62;
}

void MarkingState::setStartName()
{
    trname = kStartName;
    // The bare name never shows: the heading rule replaces it inside this assignment.
    window_.setHeading(trname);
}

std::string MarkingState::twoDotName() const { return join(tag(cvind), tag(letind)); }

std::string MarkingState::fourDotName() const { return join(tag(cvind1), tag(cvindl1)); }

std::string MarkingState::dateAfterChoice() const { return join(join(kSeparator, tag(mind)), tag(yind)); }

std::string MarkingState::heading(const std::string& name) const { return join(kHeadingPrefix, name); }

std::int16_t& MarkingState::variableOf(int p)
{
    switch (p) {
    case 0: return cvind;
    case 1: return letind;
    case 2: return cvind1;
    case 3: return cvindl1;
    case 4: return mind;
    default: return yind;
    }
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
    const bool namesTheTransistor = p <= 3;
    variableOf(p) = i;
    window_.setDotFill(kPalettes[p].dot, colour(i, colours_));
    if (namesTheTransistor)
        trname = p <= 1 ? twoDotName() : fourDotName();
    if (p <= 1)
        window_.setMarkingLine(trname);
    else if (p <= 3)
        window_.setMarkingLine(trname + dateAfterChoice());
    else
        window_.setMarkingLine(fourDotName() + dateAfterChoice());
    window_.closePalette(p);
    window_.setHeading(heading(namesTheTransistor ? trname : fourDotName()));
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
    window_.setDotVisible(6, true);
    window_.setDotVisible(7, true);
    for (int k = 8; k <= 11; ++k)
        window_.setDotVisible(k, false);
    trname = twoDotName();
    window_.setSchemeCaption(std::string(kTwoDotsCaption));
    window_.setMarkingLine(trname);
    window_.setHeading(heading(trname));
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
    window_.setDotVisible(6, false);
    window_.setDotVisible(7, false);
    for (int k = 8; k <= 11; ++k)
        window_.setDotVisible(k, true);
    window_.setSchemeCaption(std::string(kFourDotsCaption));
    trname = fourDotName();
    window_.setHeading(trname);
    // Right after a switch the date keeps the separator before the year too: three blanks.
    window_.setMarkingLine(trname + join(join(kSeparator, tag(mind)), kSeparator) + std::string(tag(yind)));
    window_.runLookup();
}

void MarkingState::text1_Change() { window_.setHeading(heading(trname)); }

}  // namespace ormis::marking
