// The pictures' texts need a GUI application for their fonts; no window is
// ever shown, so the offscreen platform serves.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "qt_test_setup.h"

int main(int argc, char** argv) {
  const auto runtime = tamsel::test_support::PrepareQtTests();
  testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  return RUN_ALL_TESTS();
}
