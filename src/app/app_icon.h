#pragma once

#include <QImage>

namespace tamsel::app {

// The program's icon: the electron sprite, enlarged without smoothing, its
// white corners transparent. `size` is a multiple of 12.
QImage AppIcon(int size);

}  // namespace tamsel::app
