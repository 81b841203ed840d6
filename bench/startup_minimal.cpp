// The smallest Qt Widgets window of the program's size: a 930 x 613 window
// with one label and one button, ending once its first paint has been
// flushed (see first_paint.h). The yardstick for startup_tamsel.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "first_paint.h"

int main(int, char** argv) {
  int argc = 1;
  char* arguments[] = {argv[0], nullptr};
  QApplication application(argc, arguments);

  QWidget window;
  window.resize(930, 613);
  QLabel label(QStringLiteral("Vnější napětí:  0,0 V"), &window);
  label.move(40, 40);
  QPushButton button(QStringLiteral("START"), &window);
  button.move(40, 80);

  tamsel::bench::FirstFullPaintWatch watch(window);
  window.show();
  return application.exec();
}
