// The presentation's tests: Qt's offscreen platform with the screens of
// presentation_screens.json (a 1920 x 1080 screen first, where the window
// opens, then screens that give the factors the tests need).
#include <gtest/gtest.h>
#include <QApplication>

#include "controls/look.h"
#include "qt_test_setup.h"

int main(int argc, char** argv) {
  const auto runtime = tamsel::test_support::PrepareQtTests("offscreen:configfile=" TAMSEL_PRESENTATION_SCREENS);
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  return RUN_ALL_TESTS();
}
