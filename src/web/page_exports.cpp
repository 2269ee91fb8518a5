// The functions the page calls. Each returns JSON in a buffer that stays valid until the
// next call; one window lives for the page's life. Texts come as UTF-8 bytes and their
// length, so a NUL pasted into the finder is handed on like any other character.
#include "web/window_json.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

namespace {

ormis::web::WebWindow& theWindow()
{
    static ormis::web::WebWindow window;
    return window;
}

const char* handOut(std::string text)
{
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

const char* state() { return handOut(ormis::web::stateJson(theWindow())); }

std::string_view text(const char* bytes, int length)
{
    return bytes && length > 0 ? std::string_view(bytes, std::size_t(length)) : std::string_view();
}

}  // namespace

extern "C" {

// The bundled database lies in the virtual file system's root.
EMSCRIPTEN_KEEPALIVE const char* ormis_open()
{
    theWindow().open("/trans.mdb");
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_state() { return state(); }

// "ru" or "en": the words of every later answer; anything else leaves them as they were.
EMSCRIPTEN_KEEPALIVE void ormis_set_language(const char* code)
{
    if (code)
        theWindow().setLanguage(code);
}

EMSCRIPTEN_KEEPALIVE const char* ormis_layout() { return handOut(ormis::web::layoutJson(theWindow())); }

EMSCRIPTEN_KEEPALIVE const char* ormis_press_dot(int k)
{
    theWindow().pressDot(k);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_choose(int i)
{
    theWindow().chooseSwatch(i);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_escape(int p)
{
    theWindow().escape(p);
    return state();
}

// key: the codes of layoutJson's "keys".
EMSCRIPTEN_KEEPALIVE const char* ormis_dot_key(int k, int key)
{
    theWindow().dotKey(k, key);
    return state();
}

EMSCRIPTEN_KEEPALIVE const char* ormis_swatch_key(int i, int key)
{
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

// {"chosen":bool,"message":"...","state":{...}}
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
