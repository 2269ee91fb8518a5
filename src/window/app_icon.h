// The window's icon, painted from its vector parts at each size a desktop asks for.
#pragma once

#include <QIcon>

#include <array>
#include <span>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace ormis::window {

// Every size the icon is drawn at; the first ones are what a title bar and a task bar show.
inline constexpr std::array<int, 4> kIconSizes{16, 32, 48, 256};
inline constexpr std::size_t kFirstIconSizes = 2;

void paintIcon(QPainter& painter, int size);
// At every size, or at the sizes given.
QIcon applicationIcon();
QIcon applicationIcon(std::span<const int> sizes);

}  // namespace ormis::window
