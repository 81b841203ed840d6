#pragma once

#include <QIcon>
#include <array>

namespace tamsel::app {

// The sizes at which the icon is rendered when the program is built: the
// sizes desktops ask of an application's icon.
inline constexpr std::array<int, 7> kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The program's icon, the same images the package installs in the desktop's
// icon theme: packaging/cz.tamsel.Tamsel.svg rendered at kAppIconSizes when
// the program was built, each image read when first asked for.
QIcon AppIcon();

}  // namespace tamsel::app
