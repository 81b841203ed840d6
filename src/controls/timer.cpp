#include "controls/timer.h"

namespace tamsel::controls {

Timer::Timer(int interval) : interval_(interval) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (OnTimer) OnTimer();
  });
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

void Timer::SetInterval(int interval) {
  // QTimer restarts even for an equal interval, so the guard is ours.
  if (interval == interval_) return;
  interval_ = interval;
  if (enabled_) timer_.start(interval_);
}

}  // namespace tamsel::controls
