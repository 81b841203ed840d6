#pragma once

#include <QTimer>
#include <functional>

namespace tamsel::controls {

// While enabled, OnTimer runs every Interval milliseconds. Writing a new
// Enabled or Interval restarts the period; writing the present value does
// nothing. Ticks that fall due while a handler runs do not pile up.
//
// A timer can also be paused, which is not the same as disabled: Enabled and
// Interval keep their values and can still be written, but no tick comes
// until Resume. The part of the period that was left when it paused is what
// is left after it resumes, so pausing does not shift the rhythm of the
// ticks; a period restarted while paused (a new Enabled or Interval, a Step)
// runs whole from the resume.
class Timer {
 public:
  explicit Timer(int interval);

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  void SetEnabled(bool enabled);
  void SetInterval(int interval);
  // Milliseconds until the next tick is due; -1 while off. While paused, the
  // time that will be left when it resumes.
  int RemainingTime() const;

  bool Paused() const { return paused_; }
  // Pausing a paused timer and resuming a running one do nothing.
  void Pause();
  void Resume();
  // One tick now, if enabled, as if its period had just ended: OnTimer runs
  // at once, and the next period starts now (or, while paused, at the resume).
  void Step();

  std::function<void()> OnTimer;

 private:
  void Tick();
  void StartPeriod();

  QTimer timer_;
  bool enabled_ = false;
  int interval_;
  bool paused_ = false;
  // While paused: the milliseconds of the period still to run.
  int kept_ = 0;
  // The running period is the rest of one that was paused, so the next one
  // must be a whole interval again.
  bool shortened_ = false;
};

}  // namespace tamsel::controls
