/*
 * Links neighbouring widgets pair by pair, from the front of the list on.
 */
#include "toolkit/tab_chain.h"

#include <QWidget>

namespace ormis::toolkit {

void chainTabOrder(const std::vector<QWidget*>& widgets)
{
    for (std::size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

}  // namespace ormis::toolkit
