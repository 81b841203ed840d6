// The Qt tests run against real widgets on the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "controls/look.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Any warning of Qt's fails the test that caused it.
  if (qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")) qputenv("QT_FATAL_WARNINGS", "1");
  // Qt warns without a runtime folder, and warnings fail the tests. The
  // folder made here goes again when the tests end.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();
    if (runtime->isValid()) {
      qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  const int result = RUN_ALL_TESTS();
  return result;
}
