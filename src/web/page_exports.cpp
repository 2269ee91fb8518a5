#include "web/page_exports.h"

#include "marking/spoken_marking.h"
#include "marking/swatch_table.h"
#include "web/window_json.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
// Natively (the exports' fuzzer) they are plain functions.
#define EMSCRIPTEN_KEEPALIVE
#endif

#include <memory>
#include <string>
#include <string_view>

namespace {

using ormis::web::WebWindow;

// One window lives for the page's life; opening makes a fresh one.
std::unique_ptr<WebWindow>& held()
{
    static std::unique_ptr<WebWindow> window = std::make_unique<WebWindow>();
    return window;
}

WebWindow& theWindow() { return *held(); }

const char* handOut(std::string text)
{
    static std::string out;
    out = std::move(text);
    return out.c_str();
}

const char* state() { return handOut(ormis::web::stateJson(theWindow())); }

const char* refused(const std::string& why)
{
    ormis::web::JsonWriter json;
    json.beginObject().key("refused").value(why).key("state").raw(ormis::web::stateJson(theWindow()));
    return handOut(json.endObject().text());
}

std::string_view text(const char* bytes, int length)
{
    return bytes && length > 0 ? std::string_view(bytes, std::size_t(length)) : std::string_view();
}

bool isDot(int k) { return ormis::marking::paletteOfDot(k) >= 0; }
bool isSwatch(int i) { return i >= 0 && i < ormis::marking::kSwatchCount; }
bool isPalette(int p) { return p >= 0 && p < ormis::marking::kPaletteCount; }
bool isKey(int key) { return key >= 0 && key < int(std::size(ormis::web::kKeyNames)); }

std::string call(const char* name, int a) { return std::string(name) + "(" + std::to_string(a) + ")"; }
std::string call(const char* name, int a, int b)
{
    return std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ormis_open_file(const char* path, int length)
{
    const std::string language = theWindow().language;
    held() = std::make_unique<WebWindow>();
    theWindow().language = language;
    theWindow().open(std::string(text(path, length)));
    return state();
}

// The bundled database lies in the virtual file system's root.
EMSCRIPTEN_KEEPALIVE const char* ormis_open()
{
    static constexpr std::string_view kBundled = "/trans.mdb";
    return ormis_open_file(kBundled.data(), int(kBundled.size()));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_state() { return state(); }

EMSCRIPTEN_KEEPALIVE void ormis_set_language(const char* code)
{
    if (code)
        theWindow().setLanguage(code);
}

EMSCRIPTEN_KEEPALIVE const char* ormis_layout() { return handOut(ormis::web::layoutJson(theWindow())); }

EMSCRIPTEN_KEEPALIVE const char* ormis_palette(int p)
{
    if (!isPalette(p))
        return refused(call("ormis_palette", p) + ": no such palette");
    return handOut(ormis::web::paletteJson(theWindow(), p));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_press_dot(int k)
{
    if (!isDot(k))
        return refused(call("ormis_press_dot", k) + ": no such dot");
    theWindow().pressDot(k);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_choose(int i)
{
    if (!isSwatch(i))
        return refused(call("ormis_choose", i) + ": no such swatch");
    theWindow().chooseSwatch(i);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_escape(int p)
{
    if (!isPalette(p))
        return refused(call("ormis_escape", p) + ": no such palette");
    theWindow().escape(p);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_dot_key(int k, int key)
{
    if (!isDot(k) || !isKey(key))
        return refused(call("ormis_dot_key", k, key) + ": no such dot or key");
    theWindow().dotKey(k, key);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_swatch_key(int i, int key)
{
    if (!isSwatch(i) || !isKey(key))
        return refused(call("ormis_swatch_key", i, key) + ": no such swatch or key");
    theWindow().swatchKey(i, key);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_switch_scheme()
{
    theWindow().switchScheme();
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_offers(const char* typed, int length)
{
    return handOut(ormis::web::offersJson(theWindow(), text(typed, length)));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_find(const char* typed, int length)
{
    const auto found = theWindow().find(text(typed, length));
    ormis::web::JsonWriter json;
    json.beginObject().key("chosen").value(found.chosen).key("message").value(found.message);
    json.key("state").raw(ormis::web::stateJson(theWindow()));
    return handOut(json.endObject().text());
}

// Esc in the finder: the state, its focus back where it was.
EMSCRIPTEN_KEEPALIVE const char* ormis_finder_escape()
{
    theWindow().escapeFinder();
    return state();
}

}  // extern "C"
