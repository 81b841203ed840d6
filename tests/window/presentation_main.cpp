// The presentation's tests: Qt's offscreen platform with the screens of
// presentation_screens.json (a 1920 x 1080 screen first, where the window
// opens, then screens that give the factors the tests need).
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "controls/look.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAMSEL_PRESENTATION_SCREENS);
  }
  if (qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")) qputenv("QT_FATAL_WARNINGS", "1");
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>();
    if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
  }
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  return RUN_ALL_TESTS();
}
