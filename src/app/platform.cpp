#include "app/platform.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "app/display_check.h"

namespace tamsel::app {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt's list of platforms to try, in order: names separated by semicolons.
std::vector<std::string> Names(const std::string& list) {
  std::vector<std::string> names;
  std::istringstream in(list);
  std::string name;
  while (std::getline(in, name, ';')) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
  }
  return names;
}

bool IsWayland(const std::string& name) { return name.rfind("wayland", 0) == 0; }

std::string Notice(const std::string& why, const std::string& instead) {
  return "tamsel: cannot open a Wayland window: " + why + "; using " + (instead == "xcb" ? "X11" : instead) +
         " instead";
}

// Whether something listens at a Unix socket; it sees a client come and go.
bool Answers(const std::string& path) {
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(socket);
  return answers;
}

// Qt's Wayland platform plugins, generic or on EGL, where Qt looks for plugins.
bool WaylandPluginInstalled() {
  QStringList folders =
      QString::fromLocal8Bit(Env("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath));
  for (const QString& folder : folders) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    for (const char* plugin : {"libqwayland-generic.so", "libqwayland-egl.so"}) {
      if (platforms.exists(QLatin1String(plugin))) return true;
    }
  }
  return false;
}

}  // namespace

PlatformChoice ChoosePlatform(const PlatformFacts& facts) {
  std::vector<std::string> names = Names(facts.requested);
  if (names.empty()) {
    // Nothing asked for: Qt's default, X11, except on a Wayland desktop,
    // where the window opens natively and X11 (XWayland) is the way back.
    if (!facts.waylandSession) return {};
    names = {"wayland", "xcb"};
  }
  std::string why;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (IsWayland(names[i])) {
      if (!facts.waylandPlugin) {
        if (why.empty()) why = "Qt's Wayland plugin is not installed (Debian package qt6-wayland)";
        continue;
      }
      if (!facts.waylandCompositor) {
        if (why.empty()) why = "no Wayland compositor answers at " + facts.waylandSocket;
        continue;
      }
    }
    // This one, and Qt's own order from here on; after Wayland always X11,
    // should Qt fail on the compositor all the same.
    std::string platform;
    bool x11 = false;
    for (std::size_t j = i; j < names.size(); ++j) {
      platform += (platform.empty() ? "" : ";") + names[j];
      x11 = x11 || names[j] == "xcb";
    }
    if (IsWayland(names[i]) && !x11) platform += ";xcb";
    return {platform, why.empty() ? "" : Notice(why, names[i])};
  }
  return {"xcb", Notice(why, "xcb")};
}

PlatformFacts ThisMachine() {
  PlatformFacts facts;
  facts.requested = Env("QT_QPA_PLATFORM");
  const std::string display = Env("WAYLAND_DISPLAY");
  facts.waylandSession = Env("XDG_SESSION_TYPE") == "wayland" || !display.empty();
  // Where a Wayland client connects: WAYLAND_DISPLAY (wayland-0 if unset) in
  // the runtime folder, unless it is a path of its own.
  const std::string name = display.empty() ? "wayland-0" : display;
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  if (name.front() == '/') {
    facts.waylandSocket = name;
  } else if (!runtime.empty()) {
    facts.waylandSocket = runtime + "/" + name;
  } else {
    facts.waylandSocket = name + " (XDG_RUNTIME_DIR is not set)";
  }
  // A compositor that started the program hands it its connection instead.
  const bool socketKnown = !runtime.empty() || name.front() == '/';
  facts.waylandCompositor = !Env("WAYLAND_SOCKET").empty() || (socketKnown && Answers(facts.waylandSocket));
  facts.waylandPlugin = WaylandPluginInstalled();
  return facts;
}

bool PreparePlatform(std::string& reason) {
  const PlatformChoice choice = ChoosePlatform(ThisMachine());
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  if (!choice.notice.empty()) std::fprintf(stderr, "%s\n", choice.notice.c_str());
  return CanOpenWindow(reason);
}

}  // namespace tamsel::app
