// CPU time the window takes per second of wall time, with its real timers
// running in the event loop, on whatever platform QT_QPA_PLATFORM names:
//
//   cpu_load animating SECONDS   in contact at +0.4 V, the current flowing
//   cpu_load idle SECONDS        in contact at 0 V, nothing moving
//   cpu_load presented SECONDS   as animating, presented full screen (F11)
//
// Prints "cpu-percent=… x-server-cpu-percent=… ticks=… private-dirty-kb=…":
// the percentage of one core the program took (all its threads), the same for
// the X server whose process id is in TAMSEL_X_SERVER_PID over the very same
// interval (-1 without one), the number of drift ticks seen, and the
// program's private dirty memory at the end.
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "controls/look.h"
#include "presentation/presentation.h"
#include "window/form.h"
#include "window_scenario.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// User and system CPU seconds of another process, from /proc; -1 if unknown.
double CpuSecondsOf(long pid) {
  if (pid <= 0) return -1;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command name, which is in parentheses and may hold blanks.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  // State is field 3 of the line; utime and stime are fields 14 and 15.
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14 || number == 15) ticks += std::atof(field.c_str());
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long long PrivateDirtyKilobytes() {
  std::ifstream in("/proc/self/smaps_rollup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Private_Dirty:", 0) == 0) return std::atoll(line.c_str() + 14);
  }
  return -1;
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
  const bool presented = argc == 3 && std::strcmp(argv[1], "presented") == 0;
  if (!animating && !idle && !presented) {
    std::fprintf(stderr, "usage: cpu_load animating|idle|presented SECONDS\n");
    return 2;
  }
  const double seconds = std::atof(argv[2]);
  const char* server = std::getenv("TAMSEL_X_SERVER_PID");
  const long serverPid = server ? std::atol(server) : 0;

  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tamsel::controls::ApplyLook(application);
  tamsel::bench::ShownWindow window;
  window.FormContact();
  window.WalkTo(idle ? 0 : 4);
  tamsel::presentation::Presentation* presentation =
      presented ? tamsel::presentation::AttachPresentation(window.Form()) : nullptr;
  if (presentation) presentation->ToggleFullScreen();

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
  const double serverBefore = CpuSecondsOf(serverPid);
  const auto wallBefore = std::chrono::steady_clock::now();
  RunFor(seconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = CpuSeconds() - cpuBefore;
  const double serverAfter = CpuSecondsOf(serverPid);
  const double serverPercent =
      serverBefore < 0 || serverAfter < 0 ? -1 : 100.0 * (serverAfter - serverBefore) / wall;
  std::printf("cpu-percent=%.4f x-server-cpu-percent=%.4f ticks=%d private-dirty-kb=%lld\n",
              100.0 * cpu / wall, serverPercent, ticks, PrivateDirtyKilobytes());
  // The window goes back to being a window of its own before it is destroyed.
  if (presentation) presentation->LeaveFullScreen();
  return 0;
}
