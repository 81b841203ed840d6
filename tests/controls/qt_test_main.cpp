// The Qt tests run against real widgets on the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>

#include "controls/look.h"
#include "qt_test_setup.h"

int main(int argc, char** argv) {
  const auto runtime = tamsel::test_support::PrepareQtTests();
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  return RUN_ALL_TESTS();
}
