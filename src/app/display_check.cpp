#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace tamsel::app {

namespace {
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

bool CanOpenWindow(std::string& reason) {
  const std::string_view platform = Env("QT_QPA_PLATFORM");
  if (!platform.empty() && platform.substr(0, 3) != "xcb") return true;  // Qt will report on its own
  if (platform.empty() && !Env("WAYLAND_DISPLAY").empty()) return true;
  if (Env("DISPLAY").empty()) {
    reason =
        "tamsel: no display to open a window on (DISPLAY is not set); "
        "run it on a desktop, or under a virtual one with xvfb-run ./build/tamsel";
    return false;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!ok) {
    reason = "tamsel: cannot open the display " + std::string(Env("DISPLAY")) +
             "; run it on a desktop, or under a virtual one with xvfb-run ./build/tamsel";
  }
  return ok;
}

}  // namespace tamsel::app
