#include "controls/timer.h"

#include <algorithm>

namespace tamsel::controls {

Timer::Timer(int interval) : interval_(interval) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void Timer::Tick() {
  if (shortened_) {
    shortened_ = false;
    timer_.start(interval_);
  }
  if (OnTimer) OnTimer();
}

// A fresh, whole period: at once when running, from the resume when paused.
void Timer::StartPeriod() {
  shortened_ = false;
  if (paused_) {
    kept_ = interval_;
  } else {
    timer_.start(interval_);
  }
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    StartPeriod();
  } else {
    timer_.stop();
    shortened_ = false;
  }
}

void Timer::SetInterval(int interval) {
  // QTimer restarts even for an equal interval, so the guard is ours.
  if (interval == interval_) return;
  interval_ = interval;
  if (enabled_) StartPeriod();
}

int Timer::RemainingTime() const {
  if (!paused_) return timer_.remainingTime();
  return enabled_ ? kept_ : -1;
}

void Timer::Pause() {
  if (paused_) return;
  paused_ = true;
  if (!enabled_) return;
  kept_ = std::max(timer_.remainingTime(), 0);
  timer_.stop();
}

void Timer::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (!enabled_) return;
  shortened_ = kept_ != interval_;
  timer_.start(kept_);
}

void Timer::Step() {
  if (!enabled_) return;
  StartPeriod();
  if (OnTimer) OnTimer();
}

}  // namespace tamsel::controls
