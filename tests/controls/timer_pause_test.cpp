// Pausing a timer: no ticks while paused, the rest of the period kept for
// the resume, and the timer's values still writable meanwhile.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <string>

#include "qt_test_setup.h"
#include "controls/timer.h"

namespace tamsel::controls {
namespace {

using tamsel::test_support::RunEventsUntil;
using tamsel::test_support::RunEventsFor;

// Runs real timers through pausing, resuming, writing and stepping, counting ticks in OnTimer and
// reading the timer's state between calls. Enabled and paused are separate states here: a paused
// timer stays enabled and holds its remaining time still, while one that is switched off reports
// -1. A table of writes made during a pause states what each leaves for the resume. Waits meant to
// show that nothing ticks last two whole periods, long enough for an unwanted tick to appear.
TEST(TimerPauseTest, KeepsTheRestOfThePeriodForTheResume) {
  Timer timer(400);
  int ticks = 0;
  int remainingAtFirstTick = -1;
  timer.OnTimer = [&] {
    // Read inside the handler, because by the time the waiting loop below returns, part of the new
    // period may be gone.
    if (++ticks == 1) remainingAtFirstTick = timer.RemainingTime();
  };
  timer.SetEnabled(true);
  // With at most half the period left, a resume that began a whole one would show as clearly more
  // than `kept`.
  ASSERT_TRUE(RunEventsUntil([&] { return timer.RemainingTime() <= 200; }));
  timer.Pause();
  const int kept = timer.RemainingTime();
  EXPECT_LE(kept, 200);
  EXPECT_GE(kept, 0);
  EXPECT_TRUE(timer.Paused());
  EXPECT_TRUE(timer.Enabled()) << "pausing is not switching off";

  RunEventsFor(2 * 400);
  EXPECT_EQ(ticks, 0) << "a paused timer ticked";
  EXPECT_EQ(timer.RemainingTime(), kept) << "the kept rest of the period changed while paused";

  timer.Resume();
  EXPECT_FALSE(timer.Paused());
  EXPECT_LE(timer.RemainingTime(), kept) << "the resume started a whole period instead of the rest";
  ASSERT_TRUE(RunEventsUntil([&] { return ticks == 1; }));
  // The period after the first tick is a whole one again.
  EXPECT_GT(remainingAtFirstTick, 300);
  EXPECT_EQ(timer.Interval(), 400);
}

TEST(TimerPauseTest, PausingTwiceOrResumingARunningTimerChangesNothing) {
  Timer timer(400);
  timer.SetEnabled(true);
  timer.Resume();
  EXPECT_FALSE(timer.Paused());
  // Resume on a running timer must leave it running; a timer that is off would give -1.
  EXPECT_GT(timer.RemainingTime(), 0);
  timer.Pause();
  const int kept = timer.RemainingTime();
  timer.Pause();
  EXPECT_EQ(timer.RemainingTime(), kept);
  EXPECT_TRUE(timer.Paused());
}

// What a write while paused leaves for the resume.
constexpr int kAsKept = -2;  // the rest of the period kept at the pause
// One write made between Pause and Resume, with the state expected after it. `interval` also sets
// how long the test waits. `name` becomes part of the test's name, so it may hold only letters,
// digits and underscores, and must be unique.
struct WhilePaused {
  std::string name;
  bool enabledBefore;
  std::function<void(Timer&)> write;
  bool enabledAfter;
  int remainingAfter;  // RemainingTime while still paused
  int interval;
};

class TimerWhilePausedTest : public ::testing::TestWithParam<WhilePaused> {};

TEST_P(TimerWhilePausedTest, WritesTakeEffectAtTheResume) {
  const WhilePaused& row = GetParam();
  Timer timer(300);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetEnabled(row.enabledBefore);
  timer.Pause();
  const int kept = timer.RemainingTime();
  row.write(timer);
  EXPECT_EQ(timer.Enabled(), row.enabledAfter);
  EXPECT_EQ(timer.Interval(), row.interval);
  // kAsKept is -2 so that it cannot be confused with -1, the value of a timer that is off.
  EXPECT_EQ(timer.RemainingTime(), row.remainingAfter == kAsKept ? kept : row.remainingAfter);

  RunEventsFor(2 * row.interval);
  EXPECT_EQ(ticks, 0) << "a paused timer ticked";
  timer.Resume();
  // What counts is the state after the write: "switched_on" was off at the pause and must still
  // tick once resumed.
  if (row.enabledAfter) {
    EXPECT_TRUE(RunEventsUntil([&] { return ticks >= 1; })) << "no tick after the resume";
  } else {
    RunEventsFor(2 * row.interval);
    EXPECT_EQ(ticks, 0) << "a timer switched off while paused ticked after the resume";
    EXPECT_EQ(timer.RemainingTime(), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, TimerWhilePausedTest,
    ::testing::Values(
        WhilePaused{"switched_on", false, [](Timer& t) { t.SetEnabled(true); }, true, 300, 300},
        WhilePaused{"switched_off", true, [](Timer& t) { t.SetEnabled(false); }, false, -1, 300},
        WhilePaused{"new_interval", true, [](Timer& t) { t.SetInterval(120); }, true, 120, 120},
        WhilePaused{"new_interval_while_off", false, [](Timer& t) { t.SetInterval(120); }, false, -1, 120},
        WhilePaused{"present_values_keep_the_rest", true,
                    [](Timer& t) {
                      // Writing the values the timer already has must not restart the period,
                      // whereas "new_interval" replaces the kept rest with the whole new 120.
                      t.SetInterval(300);
                      t.SetEnabled(true);
                    },
                    true, kAsKept, 300}),
    [](const auto& info) { return info.param.name; });

TEST(TimerStepTest, OneTickAtOnceAndAWholePeriodFromTheResume) {
  Timer timer(300);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetEnabled(true);
  timer.Pause();
  timer.Step();
  // No events have run since Step, so the handler must have been called within it.
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(timer.Paused());
  // The step takes the place of the tick that was due, so a whole period is now kept instead of
  // the rest from the pause.
  EXPECT_EQ(timer.RemainingTime(), 300);
  timer.Step();
  EXPECT_EQ(ticks, 2);
  RunEventsFor(2 * 300);
  EXPECT_EQ(ticks, 2) << "a step let the paused timer run on";
}

TEST(TimerStepTest, ASwitchedOffTimerDoesNotStep) {
  Timer timer(300);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.Pause();
  timer.Step();
  EXPECT_EQ(ticks, 0);
  // Tried again without the pause, to show that being switched off is enough to prevent a step.
  timer.Resume();
  timer.Step();
  EXPECT_EQ(ticks, 0);
}

TEST(TimerStepTest, AHandlerThatSwitchesItsTimerOffEndsTheSteps) {
  Timer timer(300);
  int ticks = 0;
  // The handler switches the timer off while Step is still running, so Step must not set a new
  // period afterwards: the remaining time ends at -1, not 300, and the second Step does nothing.
  timer.OnTimer = [&] {
    ++ticks;
    timer.SetEnabled(false);
  };
  timer.SetEnabled(true);
  timer.Pause();
  timer.Step();
  timer.Step();
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(TimerStepTest, WhileRunningItRestartsThePeriod) {
  Timer timer(400);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetEnabled(true);
  ASSERT_TRUE(RunEventsUntil([&] { return timer.RemainingTime() <= 200; }));
  timer.Step();
  EXPECT_EQ(ticks, 1);
  // At most 200 was left before the step, so more than 300 can only come from a restarted period.
  EXPECT_GT(timer.RemainingTime(), 300);
}

}  // namespace
}  // namespace tamsel::controls
