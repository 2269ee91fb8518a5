// The window's application object. Where no display can be reached, Qt ends the program
// with an abort and advice to reinstall it; here it ends with status 1 and a message in the
// interface language that the window needs a display.
#pragma once

#include "window/interface_language.h"

#include <QApplication>

#include <memory>

namespace ormis::app {

inline constexpr int kNoDisplayStatus = 1;

std::unique_ptr<QApplication> openWindowApplication(int& argc, char** argv, window::Language language);

}  // namespace ormis::app
