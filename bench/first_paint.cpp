#include "first_paint.h"

#include <unistd.h>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tamsel::bench {

namespace {

// Microseconds since the epoch from a "seconds.microseconds" string.
long long ParseEpochMicroseconds(const char* text) {
  char* end = nullptr;
  const long long seconds = std::strtoll(text, &end, 10);
  long long micros = 0;
  if (*end == '.' || *end == ',') {
    int digits = 0;
    for (const char* p = end + 1; *p >= '0' && *p <= '9' && digits < 6; ++p, ++digits) {
      micros = micros * 10 + (*p - '0');
    }
    for (; digits < 6; ++digits) micros *= 10;
  }
  return seconds * 1000000 + micros;
}

// The number in kB on the line of `file` that starts with `key`.
long long KilobytesOf(const char* file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + key.size());
  }
  return -1;
}

}  // namespace

FirstFullPaintWatch::FirstFullPaintWatch(QWidget& window) : window_(window) {
  widgets_.push_back(&window);
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->isVisibleTo(&window) && widget->window() == &window) widgets_.push_back(widget);
  }
  for (QWidget* widget : widgets_) widget->installEventFilter(this);
}

// A window's paint is carried out, then flushed, while it handles an expose
// (the first showing) or an update request (any later paint); the check
// comes once that handling has returned.
bool FirstFullPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      painted_.insert(watched);
      return false;
    case QEvent::Show:
      if (watched == &window_ && window_.windowHandle()) window_.windowHandle()->installEventFilter(this);
      return false;
    case QEvent::Expose:
    case QEvent::UpdateRequest:
      if (watched != &window_ && watched != window_.windowHandle()) return false;
      watched->event(event);  // past the filters: the event itself
      ReportIfComplete();
      return true;
    default:
      return false;
  }
}

void FirstFullPaintWatch::ReportIfComplete() {
  for (const QWidget* widget : widgets_) {
    if (!painted_.contains(widget)) return;
  }
  const long long now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  const char* launch = std::getenv("TAMSEL_LAUNCH");
  const long long elapsed = launch ? now - ParseEpochMicroseconds(launch) : -1;
  std::printf("first-paint-us=%lld vmhwm-kb=%lld private-dirty-kb=%lld widgets=%zu\n", elapsed,
              KilobytesOf("/proc/self/status", "VmHWM:"),
              KilobytesOf("/proc/self/smaps_rollup", "Private_Dirty:"), widgets_.size());
  std::fflush(stdout);
  _exit(0);
}

}  // namespace tamsel::bench
