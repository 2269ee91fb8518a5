// The functions the page calls. Each returns JSON in a buffer that stays valid until the
// next call; one window lives for the page's life.
#include "web/window_json.h"

#include <emscripten/emscripten.h>

#include <string>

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

}  // namespace

extern "C" {

// The bundled database lies in the virtual file system's root.
EMSCRIPTEN_KEEPALIVE const char* ormis_open()
{
    theWindow().open("/trans.mdb");
    return handOut(ormis::web::stateJson(theWindow()));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_layout() { return handOut(ormis::web::layoutJson(theWindow())); }

EMSCRIPTEN_KEEPALIVE const char* ormis_press_dot(int k)
{
    theWindow().pressDot(k);
    return handOut(ormis::web::stateJson(theWindow()));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_choose(int i)
{
    theWindow().chooseSwatch(i);
    return handOut(ormis::web::stateJson(theWindow()));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_escape(int p)
{
    theWindow().escape(p);
    return handOut(ormis::web::stateJson(theWindow()));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_switch_scheme()
{
    theWindow().switchScheme();
    return handOut(ormis::web::stateJson(theWindow()));
}

EMSCRIPTEN_KEEPALIVE const char* ormis_offers(const char* typed)
{
    return handOut(ormis::web::offersJson(theWindow(), typed));
}

// {"chosen":bool,"message":"...","state":{...}}
EMSCRIPTEN_KEEPALIVE const char* ormis_find(const char* typed)
{
    const auto found = theWindow().find(typed);
    ormis::web::JsonWriter json;
    json.beginObject().key("chosen").value(found.chosen).key("message").value(found.message);
    json.key("state").raw(ormis::web::stateJson(theWindow()));
    return handOut(json.endObject().text());
}

}  // extern "C"
