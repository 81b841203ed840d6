// The window's tests in English: the translation is installed before any
// window or picture exists, as the program does at start-up.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdio>

#include "controls/look.h"
#include "qt_test_setup.h"
#include "window/language.h"

int main(int argc, char** argv) {
  const auto runtime = tamsel::test_support::PrepareQtTests();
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
