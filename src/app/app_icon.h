#pragma once

#include <QIcon>

namespace tamsel::app {

// The window's icon: the drawing the desktop shows for the program
// (packaging/cz.tamsel.Tamsel.svg), at the sizes a window's icon is shown
// at. Its pixels are compiled into the program: no image file is read, so
// no image plugin of Qt's is loaded at start-up.
QIcon AppIcon();

}  // namespace tamsel::app
