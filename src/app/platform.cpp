#include "app/platform.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <algorithm>
#include <cctype>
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

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The folders where Qt looks for its platform plugins, in its order.
QStringList PlatformFolders() {
  QStringList folders;
  const QString own = QString::fromLocal8Bit(Env("QT_QPA_PLATFORM_PLUGIN_PATH"));
  if (!own.isEmpty()) folders.push_back(own);
  for (const QString& folder :
       QString::fromLocal8Bit(Env("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    folders.push_back(folder + QStringLiteral("/platforms"));
  }
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  return folders;
}

}  // namespace

std::vector<std::string> InstalledPlatforms() {
  std::vector<std::string> names;
  for (const QString& folder : PlatformFolders()) {
    const QDir platforms(folder);
    for (const QString& file : platforms.entryList(QDir::Files)) {
      // The plugin's names are in its metadata, read without loading it.
      const QJsonObject meta = QPluginLoader(platforms.filePath(file)).metaData();
      for (const QJsonValue& key :
           meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray()) {
        if (key.isString()) names.push_back(key.toString().toStdString());
      }
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string UnknownPlatform(const std::string& requested, const std::vector<std::string>& installed) {
  const std::vector<std::string> asked = Names(requested);
  if (asked.empty()) return "";
  for (const std::string& entry : asked) {
    const std::string name = Lower(entry.substr(0, entry.find(':')));
    for (const std::string& there : installed) {
      if (Lower(there) == name) return "";  // Qt matches names whatever their case
    }
  }
  std::string list;
  for (const std::string& there : installed) list += (list.empty() ? "" : ", ") + there;
  return "tamsel: Qt has no platform \"" + requested + "\" (QT_QPA_PLATFORM); the platforms there are: " +
         (list.empty() ? "none (Qt's platform plugins are not installed)" : list);
}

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
  reason = UnknownPlatform(Env("QT_QPA_PLATFORM"), InstalledPlatforms());
  if (!reason.empty()) return false;
  return CanOpenWindow(reason);
}

}  // namespace tamsel::app
