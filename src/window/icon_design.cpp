#include "window/icon_design.h"

#include <cstdio>

namespace ormis::window {

std::string iconSvg()
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\">\n";
    char line[160];
    for (const IconPart& part : kIconParts) {
        const unsigned r = part.fill & 0xFF, g = (part.fill >> 8) & 0xFF, b = (part.fill >> 16) & 0xFF;
        if (part.kind == IconPart::Kind::rectangle)
            std::snprintf(line, sizeof line,
                          "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"#%02x%02x%02x\"/>\n", part.x,
                          part.y, part.width, part.height, r, g, b);
        else
            std::snprintf(line, sizeof line,
                          "  <ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" fill=\"#%02x%02x%02x\"/>\n",
                          part.x + part.width / 2, part.y + part.height / 2, part.width / 2, part.height / 2, r, g, b);
        svg += line;
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace ormis::window
