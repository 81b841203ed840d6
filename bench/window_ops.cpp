// Runs one of the window's operations a given number of times, for counting
// its instructions under callgrind:
//
//   valgrind --tool=callgrind --toggle-collect='*MeasuredOperation*'
//            window_ops bias-change 100 -12 -11
//
// counts only what runs inside MeasuredOperation; divide by the count. The
// model and the bias change alternate between the two bias steps given
// (neighbours, in contact); the drift tick and the full repaint run at
// +0.4 V. The window is shown, walked there and warmed up first, as in
// window_bench.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/look.h"
#include "window_scenario.h"

namespace {

using tamsel::bench::ShownWindow;

enum class Kind { Model, BiasChange, DriftTick, FullRepaint };

struct Operation {
  Kind kind = Kind::Model;
  int from = 4;
  int to = 4;
};

void Run(const Operation& o, ShownWindow& window, int i) {
  const int bias = i % 2 == 0 ? o.to : o.from;
  switch (o.kind) {
    case Kind::Model:
      window.ModelFor(bias);
      break;
    case Kind::BiasChange:
      window.BiasChange(bias);
      break;
    case Kind::DriftTick:
      window.DriftTick();
      break;
    case Kind::FullRepaint:
      window.FullRepaint();
      break;
  }
}

// The one function whose instructions callgrind collects.
[[gnu::noinline]] void MeasuredOperation(const Operation& o, ShownWindow& window, int i) {
  Run(o, window, i);
}

bool Parse(int argc, char** argv, Operation& o, int& count) {
  if (argc < 3) return false;
  const char* name = argv[1];
  count = std::atoi(argv[2]);
  const bool paired = std::strcmp(name, "model") == 0 || std::strcmp(name, "bias-change") == 0;
  if (paired) {
    if (argc != 5) return false;
    o.kind = std::strcmp(name, "model") == 0 ? Kind::Model : Kind::BiasChange;
    o.from = std::atoi(argv[3]);
    o.to = std::atoi(argv[4]);
    return o.from >= -20 && o.to <= 4 && (o.to - o.from == 1 || o.from - o.to == 1);
  }
  if (argc != 3) return false;
  if (std::strcmp(name, "drift-tick") == 0)
    o.kind = Kind::DriftTick;
  else if (std::strcmp(name, "full-repaint") == 0)
    o.kind = Kind::FullRepaint;
  else
    return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Operation operation;
  int count = 0;
  if (!Parse(argc, argv, operation, count)) {
    std::fprintf(stderr,
                 "usage: window_ops model|bias-change COUNT FROM TO\n"
                 "       window_ops drift-tick|full-repaint COUNT\n");
    return 2;
  }

  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  ShownWindow window;
  window.FormContact();
  window.WalkTo(operation.from);
  window.HoldDriftTimer();

  // The model leaves the sprites' repaints pending; they are carried out
  // between the runs and not counted. The other operations end settled.
  const bool settleBetween = operation.kind == Kind::Model;
  // An even number of warm-up runs leaves the window where it was walked to.
  constexpr int kWarmUp = 20;
  for (int i = 0; i < kWarmUp; ++i) {
    Run(operation, window, i);
    ShownWindow::Settle();
  }
  for (int i = 0; i < count; ++i) {
    MeasuredOperation(operation, window, i);
    if (settleBetween) ShownWindow::Settle();
  }
  return 0;
}
