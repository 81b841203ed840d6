#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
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

void FirstPaintWatch::Painted(const void* thing) {
  painted_.insert(thing);
  if (!reported_ && painted_.size() == count_) {
    reported_ = true;
    Report();
  }
}

void FirstPaintWatch::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  // Let the widget paint first: what counts is the end of its paint.
  watched->event(event);
  Painted(watched);
  return true;
}

void FirstPaintWatch::Report() {
  const long long now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  const char* launch = std::getenv("TAMSEL_LAUNCH");
  const long long elapsed = launch ? now - ParseEpochMicroseconds(launch) : -1;
  std::printf("first-paint-us=%lld vmhwm-kb=%lld private-dirty-kb=%lld\n", elapsed,
              KilobytesOf("/proc/self/status", "VmHWM:"),
              KilobytesOf("/proc/self/smaps_rollup", "Private_Dirty:"));
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

}  // namespace tamsel::bench
