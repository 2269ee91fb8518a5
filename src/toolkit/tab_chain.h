// The order Tab takes through a form's widgets.
#pragma once

#include <vector>

class QWidget;

namespace ormis::toolkit {

// Tab goes from each widget to the next one in the list; Shift+Tab back.
void chainTabOrder(const std::vector<QWidget*>& widgets);

}  // namespace ormis::toolkit
