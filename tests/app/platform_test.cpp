// The choice of Qt's platform before the application starts: Wayland where
// it is asked for and works, X11 with one line of explanation where it does
// not, any other platform Qt has left to Qt, and one it has not refused in
// one line that lists those it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/platform.h"

namespace tamsel::app {
namespace {

TEST(PlatformTest, WaylandWhereItWorksX11WithAReasonWhereNot) {
  struct Row {
    const char* name;
    const char* requested;
    bool session, plugin, compositor;
    const char* platform;
    const char* noticeNames;  // a part of the notice; "" for none
  };
  const Row rows[] = {
      {"nothing asked on an X11 desktop", "", false, true, false, "", ""},
      {"nothing asked on a Wayland desktop", "", true, true, true, "wayland;xcb", ""},
      {"nothing asked, Wayland desktop without the plugin", "", true, false, true, "xcb", "qt6-wayland"},
      {"nothing asked, Wayland desktop without a compositor", "", true, true, false, "xcb",
       "no Wayland compositor"},
      {"wayland with a compositor", "wayland", true, true, true, "wayland;xcb", ""},
      {"wayland without a compositor", "wayland", false, true, false, "xcb", "no Wayland compositor"},
      {"wayland without the plugin", "wayland", true, false, true, "xcb", "qt6-wayland"},
      {"wayland-egl without the plugin", "wayland-egl", true, false, true, "xcb", "qt6-wayland"},
      {"the common order without a compositor", "wayland;xcb", false, true, false, "xcb",
       "using X11 instead"},
      {"the common order with a compositor", "wayland;xcb", true, true, true, "wayland;xcb", ""},
      {"wayland, then offscreen", " wayland ; offscreen ", false, false, false, "offscreen",
       "using offscreen instead"},
      {"X11 first", "xcb;wayland", true, true, true, "xcb;wayland", ""},
      {"offscreen", "offscreen", true, true, true, "offscreen", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlatformFacts facts;
    facts.requested = row.requested;
    facts.waylandSession = row.session;
    facts.waylandPlugin = row.plugin;
    facts.waylandCompositor = row.compositor;
    facts.waylandSocket = "/run/user/1000/wayland-0";
    const PlatformChoice choice = ChoosePlatform(facts);
    EXPECT_EQ(choice.platform, row.platform);
    if (*row.noticeNames == '\0') {
      EXPECT_EQ(choice.notice, "");
    } else {
      EXPECT_NE(choice.notice.find(row.noticeNames), std::string::npos) << choice.notice;
      EXPECT_EQ(choice.notice.find('\n'), std::string::npos) << "one line";
      EXPECT_EQ(choice.notice.rfind("tamsel: ", 0), 0u) << choice.notice;
    }
  }
}

TEST(PlatformTest, TheNoticeNamesTheSocketItTried) {
  PlatformFacts facts;
  facts.requested = "wayland";
  facts.waylandPlugin = true;
  facts.waylandSocket = "/run/user/1000/wayland-7";
  EXPECT_NE(ChoosePlatform(facts).notice.find("/run/user/1000/wayland-7"), std::string::npos);
}

TEST(PlatformTest, AnUnknownPlatformIsOneLineThatListsThoseThereAre) {
  const std::vector<std::string> installed = {"eglfs", "offscreen", "wayland", "wayland-egl", "xcb"};
  struct Row {
    const char* name;
    const char* requested;
    bool known;
  };
  const Row rows[] = {
      {"nothing asked: Qt's default", "", true},
      {"only separators", " ; ", true},
      {"a platform there is", "offscreen", true},
      {"in capitals, as Qt accepts it", "OFFSCREEN", true},
      {"with options after a colon", "offscreen:fontengine=freetype", true},
      {"an unknown one before a known one", "bogus;xcb", true},
      {"a known one after spaces", " bogus ; wayland-egl ", true},
      {"an unknown one", "bogus", false},
      {"two unknown ones", "bogus;other", false},
      {"an unknown one with options", "bogus:size=800x600", false},
      {"a name that only begins like one", "xcbx", false},
      {"the start of a name", "wayland-", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string said = UnknownPlatform(row.requested, installed);
    if (row.known) {
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_EQ(said.rfind("tamsel: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos) << "one line: " << said;
    EXPECT_NE(said.find(std::string("\"") + row.requested + "\""), std::string::npos) << said;
    EXPECT_NE(said.find("eglfs, offscreen, wayland, wayland-egl, xcb"), std::string::npos) << said;
  }
  EXPECT_NE(UnknownPlatform("bogus", {}).find("not installed"), std::string::npos);
}

// The names come from the plugins Qt has here, not from a list of our own:
// the tests themselves run on Qt's offscreen platform.
TEST(PlatformTest, TheInstalledPlatformsAreThoseOfQtsPlugins) {
  const std::vector<std::string> installed = InstalledPlatforms();
  EXPECT_NE(std::find(installed.begin(), installed.end(), "offscreen"), installed.end());
  EXPECT_NE(std::find(installed.begin(), installed.end(), "minimal"), installed.end());
  EXPECT_TRUE(std::is_sorted(installed.begin(), installed.end()));
  EXPECT_EQ(std::adjacent_find(installed.begin(), installed.end()), installed.end()) << "each once";
  for (const std::string& name : installed) EXPECT_EQ(name.find_first_of(";: "), std::string::npos) << name;
}

}  // namespace
}  // namespace tamsel::app
