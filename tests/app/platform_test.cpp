// The choice of Qt's platform before the application starts: Wayland where
// it is asked for and works, X11 with one line of explanation where it does
// not, anything else left to Qt.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tamsel::app
