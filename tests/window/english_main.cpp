// The window's tests in English: the translation is installed before any
// window or picture exists, as the program does at start-up.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "controls/look.h"
#include "window/language.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
  if (!tamsel::window::InstallLanguage(application, tamsel::window::Language::English)) {
    std::fprintf(stderr, "the English translation is not built into the program\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
