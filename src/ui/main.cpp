#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "ui/app_icon.h"
#include "ui/display_check.h"
#include "ui/form.h"
#include "ui/look.h"

int main(int, char** argv) {
  std::string reason;
  if (!tamsel::ui::CanOpenWindow(reason)) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 1;
  }
  // The layout is pixel art measured in whole pixels: on a scaled screen it
  // is enlarged by a whole factor (125 % and 150 % stay at 1, 175 % and 200 %
  // give 2), so that every picture pixel stays a sharp square.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  // The program takes no command line: Qt sees the program's name alone.
  int argc = 1;
  char* arguments[] = {argv[0], nullptr};
  QApplication application(argc, arguments);
  tamsel::ui::ApplyLook(application);
  QIcon icon;
  for (int size : {24, 48, 96}) icon.addPixmap(QPixmap::fromImage(tamsel::ui::AppIcon(size)));
  application.setWindowIcon(icon);

  tamsel::ui::TForm1 form;
  tamsel::ui::Form1 = &form;
  form.show();
  return application.exec();
}
