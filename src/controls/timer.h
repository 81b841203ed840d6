#pragma once

#include <QTimer>
#include <functional>

namespace tamsel::controls {

// While enabled, OnTimer runs every Interval milliseconds. Writing a new
// Enabled or Interval restarts the period; writing the present value does
// nothing. Ticks that fall due while a handler runs do not pile up.
class Timer {
 public:
  explicit Timer(int interval);

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  void SetEnabled(bool enabled);
  void SetInterval(int interval);
  // Milliseconds until the next tick is due; -1 while off.
  int RemainingTime() const { return timer_.remainingTime(); }

  std::function<void()> OnTimer;

 private:
  QTimer timer_;
  bool enabled_ = false;
  int interval_;
};

}  // namespace tamsel::controls
