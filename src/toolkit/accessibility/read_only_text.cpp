#include "toolkit/accessibility/read_only_text_p.h"

#include <algorithm>

namespace ormis::toolkit {

QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    const QString all = plainText();
    const int size = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return all.mid(startOffset, endOffset - startOffset);
}

QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace ormis::toolkit
