// The program's start-up, call for call as in src/ui/main.cpp, ending once
// both paint boxes have painted for the first time (see first_paint.h).
// ./bench.sh compares it with startup_minimal.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "first_paint.h"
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
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  int argc = 1;
  char* arguments[] = {argv[0], nullptr};
  QApplication application(argc, arguments);
  tamsel::ui::ApplyLook(application);
  QIcon icon;
  for (int size : {24, 48, 96}) icon.addPixmap(QPixmap::fromImage(tamsel::ui::AppIcon(size)));
  application.setWindowIcon(icon);

  tamsel::ui::TForm1 form;
  tamsel::ui::Form1 = &form;
  // The paint boxes' handlers, each followed by the report of its paint.
  tamsel::bench::FirstPaintWatch watch(2);
  for (auto* box : {form.PaintBox1, form.PaintBox2}) {
    box->OnPaint = [box, paint = box->OnPaint, &watch] {
      paint();
      watch.Painted(box);
    };
  }
  form.show();
  return application.exec();
}
