#pragma once

#include <string>
#include <vector>

namespace tamsel::app {

// What the machine offers for a window, as far as the choice of Qt's
// platform goes.
struct PlatformFacts {
  std::string requested;           // QT_QPA_PLATFORM: empty, one name or a list such as "wayland;xcb"
  bool waylandSession = false;     // a Wayland desktop: XDG_SESSION_TYPE=wayland or WAYLAND_DISPLAY set
  bool waylandPlugin = false;      // Qt's Wayland platform plugin is installed (Debian: qt6-wayland)
  bool waylandCompositor = false;  // a compositor answers at the Wayland socket
  std::string waylandSocket;       // where it was looked for
};

// What to tell Qt, and the user.
struct PlatformChoice {
  std::string platform;  // the value for QT_QPA_PLATFORM; empty: leave it as it is
  std::string notice;    // one line for the user, or nothing
};

// Wayland where it is asked for (or the desktop is a Wayland one) and can be
// used; where it cannot, X11 instead, with one line that says why, as Qt's
// own order "wayland;xcb" would, rather than Qt aborting. Any other platform
// asked for is left to Qt.
PlatformChoice ChoosePlatform(const PlatformFacts& facts);

// The facts of this machine and environment.
PlatformFacts ThisMachine();

// The platforms Qt can load on this machine: the names its platform plugins
// answer to, read from the plugins in the folders where Qt looks for them
// (QT_QPA_PLATFORM_PLUGIN_PATH, QT_PLUGIN_PATH, Qt's own), sorted, each once.
std::vector<std::string> InstalledPlatforms();

// Where none of the platforms `requested` names (as QT_QPA_PLATFORM has them:
// a list separated by semicolons, each name perhaps with options after a
// colon) is among `installed`: one line that says so and lists those there
// are, as Qt would otherwise abort. Empty where Qt finds one of them, or
// where nothing is asked for (Qt's default, X11).
std::string UnknownPlatform(const std::string& requested, const std::vector<std::string>& installed);

// Before the application object exists: chooses the platform, tells Qt
// through QT_QPA_PLATFORM, prints the notice, and checks that Qt has that
// platform and that a window can be opened there. False where not; `reason`
// then says why, in one line.
bool PreparePlatform(std::string& reason);

}  // namespace tamsel::app
