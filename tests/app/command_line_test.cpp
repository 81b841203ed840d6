#include "app/command_line.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>

namespace tamsel::app {
namespace {

// The command line's replies as text and status are checked on the real
// program in tests/e2e/command_line.sh; here, what only a started program
// shows: when the window opens, and the names the desktop reads.
struct Row {
  const char* name;
  QStringList arguments;
  bool opensWindow;
  int exitStatus;
};

TEST(ReadCommandLine, OpensTheWindowOnlyWithoutArguments) {
  const Row rows[] = {
      {"program name alone", {"tamsel"}, true, 0},
      {"end of options alone", {"tamsel", "--"}, true, 0},
      {"help", {"tamsel", "--help"}, false, 0},
      {"version", {"tamsel", "-v"}, false, 0},
      {"argument after the end of options", {"tamsel", "--", "--help"}, false, kUsageError},
      {"unknown option", {"tamsel", "--fullscreen"}, false, kUsageError},
      {"Qt's own option", {"tamsel", "-platform", "offscreen"}, false, kUsageError},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<CommandLineReply> reply = ReadCommandLine(row.arguments);
    EXPECT_EQ(!reply.has_value(), row.opensWindow);
    if (reply) {
      EXPECT_EQ(reply->exitStatus, row.exitStatus);
    }
  }
}

TEST(NameApplication, GivesTheNameVersionAndDesktopEntry) {
  NameApplication();
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("tamsel"));
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(TAMSEL_VERSION));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TAMSEL_APP_ID));
  const std::optional<CommandLineReply> reply = ReadCommandLine({"tamsel", "--version"});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->output, QStringLiteral("tamsel " TAMSEL_VERSION "\n"));
}

}  // namespace
}  // namespace tamsel::app
