#include "web/window_json.h"

#include "lookup/quantities.h"
#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "marking/typed_name.h"
#include "web/page_texts.h"
#include "window/finder_texts.h"
#include "window/package_geometry.h"
#include "window/palette_geometry.h"

#include <cstdio>

namespace ormis::web {
namespace {

std::string cssColour(marking::Colour c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

std::string_view roleName(marking::PaletteRole role)
{
    switch (role) {
    case marking::PaletteRole::Type: return "type";
    case marking::PaletteRole::Letter: return "letter";
    case marking::PaletteRole::Month: return "month";
    case marking::PaletteRole::Year: return "year";
    }
    return {};
}

void rect(JsonWriter& json, double left, double top, double width, double height)
{
    json.beginObject()
        .key("x")
        .value(left)
        .key("y")
        .value(top)
        .key("w")
        .value(width)
        .key("h")
        .value(height)
        .endObject();
}

// Elements 1..11 as the table holds them: centre, size, and the radii of the dots.
void elements(JsonWriter& json, const window::ElementTable& el)
{
    json.key("elements").beginArray();
    for (int k = 1; k <= window::ElementTable::kCount; ++k) {
        json.beginObject().key("k").value(k).key("x").value(el.xel[k]).key("y").value(el.yel[k]);
        json.key("w").value(el.wel[k]).key("h").value(el.hel[k]);
        if (k == 6)
            json.key("rx").value(el.rxd).key("ry").value(el.ryd);
        else if (k >= 7)
            json.key("rx").value(el.rdot[k]).key("ry").value(el.rdot[k]);
        if (k >= 3 && k <= 5)
            json.key("left").value(double(window::leadLeft(el, k)));
        json.endObject();
    }
    json.endArray();
}

float paletteLeft(const WebWindow& w, int p)
{
    const auto& el = w.elements();
    return window::pall(p, float(el.xel[1] - el.wel[1] / 2.0), float(el.wel[1]));
}

// Each palette's panel where the desktop places it; its swatches come when it first opens.
void palettes(JsonWriter& json, const WebWindow& w)
{
    const PageWords words = w.words();
    json.key("palettes").beginArray();
    for (int p = 0; p < marking::kPaletteCount; ++p) {
        const auto& palette = marking::kPalettes[p];
        json.beginObject().key("p").value(p).key("role").value(roleName(palette.role));
        json.key("label").value(words.marking(marking::paletteRole(p))).key("name").value(words.spoken(marking::paletteName(p)));
        json.key("scheme").value(palette.scheme).key("dot").value(palette.dot);
        json.key("panel");
        rect(json, paletteLeft(w, p), marking::kPalettes[p].palt, window::panelWidth(), window::panelHeight(p));
        json.endObject();
    }
    json.endArray();
}

// The part of the window the page draws: the package and its palettes, in twips.
constexpr double kStage[] = {0, 300, 2700, 3250};

const char* focusName(session::Focus::On on)
{
    switch (on) {
    case session::Focus::On::dot: return "dot";
    case session::Focus::On::swatch: return "swatch";
    case session::Focus::On::back: return "back";
    case session::Focus::On::unchanged: break;
    }
    return "unchanged";
}

}  // namespace

std::string layoutJson(const WebWindow& w)
{
    JsonWriter json;
    const PageWords words = w.words();
    const auto window = window::designWindow();
    json.beginObject().key("window");
    rect(json, 0, 0, window.wf, window.hf);
    json.key("stage");
    rect(json, kStage[0], kStage[1], kStage[2], kStage[3]);
    // Which elements of the table are the body, its top face and the leads.
    json.key("body").value(1).key("face").value(2).key("leads").beginArray().value(3).value(4).value(5).endArray();
    json.key("leadColour").value(cssColour(w.colours().silver));
    json.key("leadLetters").beginArray();
    for (const char* letter : window::kLeadLetters)
        json.value(words.word("Form1", letter));
    json.endArray().key("lineCount").value(int(lookup::kQuantityCount));
    json.key("typedLimit").value(int(marking::kTypedLimit));
    json.key("keys").beginArray();
    for (const char* key : kKeyNames)
        json.value(std::string_view(key));
    json.endArray();
    elements(json, w.elements());
    palettes(json, w);
    json.key("texts").beginObject();
    json.key("markingTip").value(words.word("FindByName", window::kMarkingLineTip));
    json.key("noSuchName").value(words.word("FindPopup", window::kNoSuchNameMessage));
    json.key("keysHint").value(words.word("FindPopup", window::kFinderKeysHint));
    json.key("hasRecord").value(words.word("FindPopup", window::kHasRecordMark));
    json.key("several").value(words.word("FindPopup", window::kSeveralNamesMessage));
    for (const PageText& text : kPageTexts)
        json.key(text.key).value(words.word(text.context, text.text));
    json.endObject();
    return json.endObject().text();
}

std::string paletteJson(const WebWindow& w, int p)
{
    JsonWriter json;
    const PageWords words = w.words();
    const auto& palette = marking::kPalettes[p];
    const float left = paletteLeft(w, p);
    json.beginObject().key("p").value(p).key("swatches").beginArray();
    float top = window::firstSwatchTop(p);
    for (int i = palette.first; i <= palette.last; ++i, top = window::nextSwatchTop(top)) {
        json.beginObject().key("i").value(i).key("colour").value(cssColour(marking::colour(i, w.colours())));
        json.key("name").value(words.marking(marking::tooltip(i))).key("meaning").value(words.meaning(i));
        json.key("spoken").value(words.spoken(marking::spokenColour(i)));
        json.key("described").value(words.swatchDescription(i));
        json.key("rect");
        rect(json, window::swatchLeft(left), top, window::wcv, window::hcv);
        json.endObject();
    }
    return json.endArray().endObject().text();
}

std::string stateJson(const WebWindow& w)
{
    JsonWriter json;
    const PageWords words = w.words();
    const session::Say say = words.say();
    json.beginObject().key("error").value(w.error()).key("scheme").value(int(w.marking().sn));
    json.key("schemeCaption").value(w.schemeCaption()).key("marking").value(w.markingLine());
    json.key("heading").value(w.heading());
    json.key("lines").beginArray();
    for (const auto& line : w.lines())
        json.value(line);
    json.endArray().key("tips").beginArray();
    for (const auto& tip : w.tips())
        json.value(tip);
    json.endArray().key("spoken").beginArray();
    for (std::size_t n = 0; n < lookup::kQuantityCount; ++n) {
        json.beginObject().key("name").value(session::spokenName(n, say));
        json.key("value").value(session::spokenValue(w.session.record(), n, say));
        json.key("note").value(session::lineNote(w.session.record(), n, say)).endObject();
    }
    json.endArray();
    json.key("structure").value(session::structureText(w.session.record(), words.say()));
    json.key("result").value(words.result(w.marking().trname, w.session.answer()));
    json.key("dots").beginArray();
    for (int p = 0; p < marking::kPaletteCount; ++p) {
        const int k = marking::kPalettes[p].dot;
        json.beginObject().key("k").value(k).key("p").value(p).key("visible").value(w.dotVisible(k));
        json.key("colour").value(cssColour(w.dotFill(k))).key("name").value(words.dot(w.marking(), k));
        json.key("chosen").value(w.session.chosen(p)).key("open").value(w.isPaletteOpen(p));
        json.endObject();
    }
    json.endArray();
    const session::Focus& focus = w.session.focus();
    json.key("focus").beginObject().key("on").value(std::string_view(focusName(focus.on)));
    if (focus.on == session::Focus::On::dot)
        json.key("k").value(marking::kPalettes[focus.index].dot);
    else if (focus.on == session::Focus::On::swatch)
        json.key("i").value(focus.index);
    json.endObject();
    return json.endObject().text();
}

std::string offersJson(WebWindow& w, std::string_view typed)
{
    JsonWriter json;
    const PageWords words = w.words();
    json.beginArray();
    for (const auto& offer : w.session.offers(typed))
        json.beginObject().key("name").value(words.name(offer.name)).key("hasRecord").value(offer.hasRecord).endObject();
    return json.endArray().text();
}

}  // namespace ormis::web
