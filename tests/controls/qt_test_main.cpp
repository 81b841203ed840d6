// The window tests run against real Qt widgets on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "ui/look.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt warns without a runtime folder, and warnings fail the tests.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    char folder[] = "/tmp/tamsel-runtime-XXXXXX";
    if (mkdtemp(folder)) qputenv("XDG_RUNTIME_DIR", folder);
  }
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::ui::ApplyLook(application);
  return RUN_ALL_TESTS();
}
