// The dialogs' memory test: Qt's offscreen platform with the presentation's
// screens (the window opens on a 1920 x 1080 one), with Qt's warnings not
// made fatal, as the platform warns on every file dialog that it cannot pass
// the dialog's size hints on to a window system it does not have.
#include <gtest/gtest.h>
#include <QApplication>

#include "controls/look.h"
#include "qt_test_setup.h"

int main(int argc, char** argv) {
  qputenv("QT_FATAL_WARNINGS", "0");
  const auto runtime = tamsel::test_support::PrepareQtTests("offscreen:configfile=" TAMSEL_PRESENTATION_SCREENS);
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  return RUN_ALL_TESTS();
}
