// Renders the real window in a few states to PNG files, for looking at it and
// for the README's screenshots: render_window OUTPUT_FOLDER [en]
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string_view>

#include "controls/look.h"
#include "scenario.h"
#include "window/form.h"
#include "window/language.h"

using tamsel::window::TForm1;

namespace {

void Save(TForm1& form, const QString& folder, const char* name) {
  QApplication::processEvents();
  const QString path = QDir(folder).filePath(QString::fromLatin1(name) + ".png");
  if (!form.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  const bool english = argc == 3 && std::string_view(argv[2]) == "en";
  if (argc != 2 && !english) {
    std::fprintf(stderr, "usage: render_window OUTPUT_FOLDER [en]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  if (english) tamsel::window::InstallLanguage(application, tamsel::window::Language::English);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  TForm1 form;
  form.show();
  Save(form, folder, "apart");

  form.Button1Click(form.Button1);
  for (int tick = 0; tick < 5; ++tick) form.Timer2Timer(nullptr);
  Save(form, folder, "forming");
  for (int tick = 5; tick < 10; ++tick) form.Timer2Timer(nullptr);
  Save(form, folder, "contact_0V");

  tamsel::scenario::WalkTo(form, -10);
  Save(form, folder, "contact_minus_1V");
  tamsel::scenario::WalkTo(form, -20);
  Save(form, folder, "contact_minus_2V");

  tamsel::scenario::WalkTo(form, 4);
  for (int tick = 0; tick < 12; ++tick) form.Timer1Timer(nullptr);
  Save(form, folder, "contact_plus_0_4V");
  return 0;
}
