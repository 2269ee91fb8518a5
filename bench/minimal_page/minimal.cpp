// The least an emscripten page does: a module that answers one call with a text. The page's
// benchmark loads it beside Ormis's page to see what the page adds to the toolchain's own cost.
#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE const char* minimal_text() { return "Uke= 25 В"; }
