#include <QApplication>
#include <cstdio>

#include "ui/display_check.h"
#include "ui/form.h"
#include "ui/look.h"

int main(int, char** argv) {
  std::string reason;
  if (!tamsel::ui::CanOpenWindow(reason)) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 1;
  }
  // The program takes no command line: Qt sees the program's name alone.
  int argc = 1;
  char* arguments[] = {argv[0], nullptr};
  QApplication application(argc, arguments);
  tamsel::ui::ApplyLook(application);

  tamsel::ui::TForm1 form;
  tamsel::ui::Form1 = &form;
  form.show();
  return application.exec();
}
