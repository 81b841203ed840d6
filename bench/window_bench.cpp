// Timings of what the window does while it runs: the model for a bias
// change, a bias change with its paint (to a bias whose band diagram is
// kept, and to one drawn anew), a drift tick with its paint, and a full
// repaint of every widget. Run on the offscreen platform, window shown.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <chrono>

#include "controls/look.h"
#include "window_scenario.h"

namespace {

using tamsel::bench::ShownWindow;

// One window for all benchmarks, in contact; each benchmark walks it to the
// positions it needs, as a user would. Only the drift ticks a benchmark calls
// itself move anything.
ShownWindow& Window() {
  static ShownWindow* window = [] {
    auto* w = new ShownWindow;
    w->FormContact();
    w->HoldDriftTimer();
    return w;
  }();
  return *window;
}

// Times `operation` alone; `between` runs untimed after it.
template <typename Operation, typename Between>
void TimeEach(benchmark::State& state, Operation operation, Between between) {
  std::int64_t i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    operation(i++);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    between();
  }
}

// Bias steps `from` and `to` in turn: the bands and the carriers' heights.
// The window repaints what the carriers moved, untimed, between changes.
void BM_ModelBiasChange(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0));
  const int to = static_cast<int>(state.range(1));
  ShownWindow& window = Window();
  window.WalkTo(from);
  TimeEach(
      state, [&](std::int64_t i) { window.ModelFor(i % 2 == 0 ? to : from); }, ShownWindow::Settle);
  window.ModelFor(from);
  ShownWindow::Settle();
}

// The scroll bar between two neighbouring positions: ScrollBar1Change with
// the paint of everything it changed, both paint boxes included, and every
// event it leaves pending. Both band diagrams are kept after the first runs.
void BM_BiasChange(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0));
  const int to = static_cast<int>(state.range(1));
  ShownWindow& window = Window();
  window.WalkTo(from);
  TimeEach(
      state, [&](std::int64_t i) { window.BiasChange(i % 2 == 0 ? to : from); }, [] {});
  window.WalkTo(from);
}

// The same, with each change drawing its band diagram anew: the kept ones are
// forgotten, untimed, before it.
void BM_BiasChangeNew(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0));
  const int to = static_cast<int>(state.range(1));
  ShownWindow& window = Window();
  window.WalkTo(from);
  window.ForgetDiagramPictures();
  TimeEach(
      state, [&](std::int64_t i) { window.BiasChange(i % 2 == 0 ? to : from); },
      [&] { window.ForgetDiagramPictures(); });
  window.WalkTo(from);
}

// One tick of the drift at +0.4 V with the repaint of what it uncovered and
// covered.
void BM_DriftTick(benchmark::State& state) {
  ShownWindow& window = Window();
  window.WalkTo(4);
  TimeEach(
      state, [&](std::int64_t) { window.DriftTick(); }, [] {});
}

// Every widget of the window painted again, whole, at +0.4 V.
void BM_FullRepaint(benchmark::State& state) {
  ShownWindow& window = Window();
  window.WalkTo(4);
  TimeEach(
      state, [&](std::int64_t) { window.FullRepaint(); }, [] {});
}

// Every pair of neighbouring positions; ./bench.sh times the one that
// callgrind finds dearest.
void NeighbouringPairs(benchmark::internal::Benchmark* b) {
  for (int from = -20; from < 4; ++from) b->Args({from, from + 1});
}

BENCHMARK(BM_ModelBiasChange)->Apply(NeighbouringPairs)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BiasChange)->Apply(NeighbouringPairs)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BiasChangeNew)->Apply(NeighbouringPairs)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriftTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tamsel::controls::ApplyLook(application);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
