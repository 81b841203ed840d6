// CPU time the window takes per second of wall time, with its real timers
// running in the event loop:
//
//   cpu_load animating SECONDS   in contact at +0.4 V, the current flowing
//   cpu_load idle SECONDS        in contact at 0 V, nothing moving
//
// Prints "cpu-percent=… ticks=…", the percentage of one core and the number
// of drift ticks seen.
#include <sys/resource.h>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/look.h"
#include "window/form.h"
#include "window_scenario.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for `seconds`.
void RunFor(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  const bool animating = argc == 3 && std::strcmp(argv[1], "animating") == 0;
  const bool idle = argc == 3 && std::strcmp(argv[1], "idle") == 0;
  if (!animating && !idle) {
    std::fprintf(stderr, "usage: cpu_load animating|idle SECONDS\n");
    return 2;
  }
  const double seconds = std::atof(argv[2]);

  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  tamsel::bench::ShownWindow window;
  window.FormContact();
  window.WalkTo(animating ? 4 : 0);

  tamsel::window::TForm1& form = window.Form();
  int ticks = 0;
  const auto tick = form.Timer1->OnTimer;
  form.Timer1->OnTimer = [&] {
    ++ticks;
    tick();
  };

  // A moment for whatever start-up work is still queued, uncounted.
  RunFor(0.5);
  ticks = 0;

  const double cpuBefore = CpuSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  RunFor(seconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = CpuSeconds() - cpuBefore;
  std::printf("cpu-percent=%.4f ticks=%d\n", 100.0 * cpu / wall, ticks);
  return 0;
}
