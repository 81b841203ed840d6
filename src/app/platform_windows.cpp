// Windows has one platform for a window, Qt's own "windows": there is no
// display server to choose. Its font engine is chosen with the fonts
// (fonts/font_configuration_windows.cpp).
#include "app/display_check.h"
#include "app/platform.h"

namespace tamsel::app {

bool PreparePlatform(std::string& reason) { return CanOpenWindow(reason); }

}  // namespace tamsel::app
