// Runs one of the window's operations a given number of times, for counting
// its instructions under callgrind:
//
//   valgrind --tool=callgrind window_ops bias-change 100 -12 -11
//
// The counts are zeroed before the measured runs and dumped after them, in
// one profile named after the operation ("bias-change", or "kept F T" and
// "new F T" for the pairs): what runs in MeasuredOperation, in every thread
// (Qt hands some fills and blends to a pool of threads), with what runs
// between the operations left out. Divide by the count.
//
//   model COUNT FROM TO            the model alone, FROM and TO in turn
//   bias-change COUNT FROM TO      the scroll bar between FROM and TO, both
//                                  band diagrams already kept
//   bias-change-new COUNT FROM TO  the same, each change drawing its band
//                                  diagram anew (the kept ones forgotten
//                                  before it, uncounted)
//   bias-pairs COUNT               both of the above for every pair of
//                                  neighbouring positions, one callgrind dump
//                                  per pair and kind, named "kept F T" or
//                                  "new F T"
//   drift-tick COUNT               one Timer1 tick at +0.4 V and its paint
//   full-repaint COUNT             every widget painted again at +0.4 V
//
// The window is shown, brought into contact, walked there and warmed up
// first, as in window_bench. Before the measured runs two more runs (there
// and back) are watched and what each painted printed: "paints drift-tick:
// Panel2 1 (PaintBox1 1 in part), ...", "paints new -1 0: ..." for the pairs.
// A full repaint that does not paint every widget once, and both paint boxes
// whole, is an error.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#error "window_ops needs valgrind's callgrind.h (the valgrind package)"
#endif

#include "controls/look.h"
#include "window_scenario.h"

namespace {

using tamsel::bench::PaintTally;
using tamsel::bench::ShownWindow;

enum class Kind { Model, BiasChange, BiasChangeNew, BiasPairs, DriftTick, FullRepaint };

struct Operation {
  Kind kind = Kind::Model;
  int from = 4;
  int to = 4;
};

// What one run does before its measured part: nothing, or forgetting the kept
// band diagrams.
void Prepare(Kind kind, ShownWindow& window) {
  if (kind == Kind::BiasChangeNew) window.ForgetDiagramPictures();
}

void Run(Kind kind, int from, int to, ShownWindow& window, int i) {
  const int bias = i % 2 == 0 ? to : from;
  switch (kind) {
    case Kind::Model:
      window.ModelFor(bias);
      break;
    case Kind::BiasChange:
    case Kind::BiasChangeNew:
    case Kind::BiasPairs:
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

// What is measured, so named in the profiles.
[[gnu::noinline]] void MeasuredOperation(Kind kind, int from, int to, ShownWindow& window, int i) {
  Run(kind, from, to, window, i);
}

// Leaves what this thread runs meanwhile out of the counts.
template <typename Uncounted>
void WithoutCounting(Uncounted uncounted) {
  CALLGRIND_TOGGLE_COLLECT;
  uncounted();
  CALLGRIND_TOGGLE_COLLECT;
}

// The model leaves the sprites' repaints pending; they are carried out
// between the runs and not counted. The other operations end settled.
void Between(Kind kind) {
  if (kind == Kind::Model) ShownWindow::Settle();
}

// Warms up with an even number of runs, which leaves the window where it
// was; prints what one more pair of runs painted; then the measured runs.
// Returns false if a full repaint was not one.
bool Measure(const std::string& label, Kind kind, int from, int to, ShownWindow& window, int count,
             int warmUp = 20) {
  for (int i = 0; i < warmUp; ++i) {
    Prepare(kind, window);
    Run(kind, from, to, window, i);
    ShownWindow::Settle();
  }
  bool sound = true;
  {
    PaintTally tally(window.Form());
    for (int i = 0; i < 2; ++i) {
      Prepare(kind, window);
      tally.Reset();
      Run(kind, from, to, window, i);
      Between(kind);
      std::printf("paints %s: %s\n", label.c_str(), tally.Summary().c_str());
      if (kind == Kind::FullRepaint && !tally.EverythingOnce()) sound = false;
    }
  }
  CALLGRIND_ZERO_STATS;
  for (int i = 0; i < count; ++i) {
    WithoutCounting([&] { Prepare(kind, window); });
    MeasuredOperation(kind, from, to, window, i);
    WithoutCounting([&] { Between(kind); });
  }
  std::fflush(stdout);
  CALLGRIND_DUMP_STATS_AT(label.c_str());
  return sound;
}

bool Parse(int argc, char** argv, Operation& o, int& count) {
  if (argc < 3) return false;
  const std::string name = argv[1];
  count = std::atoi(argv[2]);
  if (count < 2 || count % 2 != 0) return false;
  if (name == "model" || name == "bias-change" || name == "bias-change-new") {
    if (argc != 5) return false;
    o.kind = name == "model" ? Kind::Model : name == "bias-change" ? Kind::BiasChange : Kind::BiasChangeNew;
    o.from = std::atoi(argv[3]);
    o.to = std::atoi(argv[4]);
    return o.from >= -20 && o.to <= 4 && (o.to - o.from == 1 || o.from - o.to == 1);
  }
  if (argc != 3) return false;
  if (name == "bias-pairs")
    o.kind = Kind::BiasPairs;
  else if (name == "drift-tick")
    o.kind = Kind::DriftTick;
  else if (name == "full-repaint")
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
                 "usage: window_ops model|bias-change|bias-change-new COUNT FROM TO\n"
                 "       window_ops bias-pairs|drift-tick|full-repaint COUNT\n"
                 "COUNT is even; FROM and TO are neighbouring positions in -20..4\n");
    return 2;
  }

  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  ShownWindow window;
  window.FormContact();
  window.HoldDriftTimer();

  if (operation.kind != Kind::BiasPairs) {
    window.WalkTo(operation.from);
    return Measure(argv[1], operation.kind, operation.from, operation.to, window, count) ? 0 : 1;
  }
  for (int from = -20; from < 4; ++from) {
    window.WalkTo(from);
    for (Kind kind : {Kind::BiasChange, Kind::BiasChangeNew}) {
      const std::string name = (kind == Kind::BiasChange ? "kept " : "new ") + std::to_string(from) + " " +
                               std::to_string(from + 1);
      Measure(name, kind, from, from + 1, window, count, 4);
    }
  }
  return 0;
}
