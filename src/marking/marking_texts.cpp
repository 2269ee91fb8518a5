#include "marking/marking_texts.h"

#include "marking/swatch_table.h"

namespace ormis::marking {

std::string composedLine(const MarkingLine& line)
{
    std::string text = line.name;
    if (line.month < 0 || line.year < 0)
        return text;
    text.append(kDateSeparator).append(tag(line.month));
    if (line.afterSwitch)
        text.append(kDateSeparator);
    return text.append(tag(line.year));
}

std::string composedHeading(const Heading& heading)
{
    return heading.full ? std::string(kHeadingPrefix).append(heading.name) : heading.name;
}

}  // namespace ormis::marking
