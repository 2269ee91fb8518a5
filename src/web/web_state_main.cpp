// ormis-web-state DATABASE ACTION...: what the page shows after the actions, as the page's
// JSON, from the same window logic the page runs; the browser tests compare against it.
//
//   press:K    a press at the centre of dot K (6..11)
//   choose:I   a click on swatch I (0..63)
//   esc:P      Esc on palette P
//   scheme     the scheme button
//   find:TEXT  the finder's Enter on TEXT
//   lang:CODE  the page's words in ru or en from then on
//   layout     print the layout (the package, the dots, the palettes' panels, the page's
//              words) in place of the state: the build draws the page's first state from both
#include "web/window_json.h"

#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: ormis-web-state DATABASE [press:K|choose:I|esc:P|scheme|find:TEXT|lang:CODE|layout]...\n";
        return 2;
    }
    ormis::web::WebWindow window;
    if (!window.open(argv[1])) {
        std::cerr << window.error() << '\n';
        return 1;
    }
    bool printLayout = false;
    for (int a = 2; a < argc; ++a) {
        const std::string_view action = argv[a];
        const auto colon = action.find(':');
        const std::string_view verb = action.substr(0, colon);
        const std::string argument(colon == std::string_view::npos ? "" : action.substr(colon + 1));
        if (verb == "press")
            window.pressDot(std::stoi(argument));
        else if (verb == "choose")
            window.chooseSwatch(std::stoi(argument));
        else if (verb == "esc")
            window.escape(std::stoi(argument));
        else if (verb == "scheme")
            window.switchScheme();
        else if (verb == "find")
            window.find(argument);
        else if (verb == "lang")
            window.setLanguage(argument);
        else if (verb == "layout")
            printLayout = true;
        else {
            std::cerr << "unknown action " << action << '\n';
            return 2;
        }
    }
    std::cout << (printLayout ? ormis::web::layoutJson(window) : ormis::web::stateJson(window)) << '\n';
    return 0;
}
