// A long run of lessons in one window: START, the formation, the bias moved
// by keys, clicks, drags, the wheel and jumps, the current flowing at +0.3 V
// and +0.4 V for hundreds of ticks, STOP, and again. The state is judged by
// the oracle after every event and the pixels now and then; the process's
// private dirty memory must not grow once the window has warmed up.
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "invariants.h"
#include "private_dirty.h"
#include "user.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

TEST(MemoryMeasureTest, SeesADeliberateOneMegabyteLeak) {
  if (!kMemoryIsMeasurable) GTEST_SKIP() << "not measured under AddressSanitizer";
  const long before = PrivateDirtyKb();
  ASSERT_GT(before, 0) << "/proc/self/smaps_rollup gives no Private_Dirty";
  // One block of a megabyte, written, as a leak of one large allocation
  // would leave it: far beyond the size the heap hands out from its arena.
  auto leak = std::make_unique<char[]>(1 << 20);
  for (std::size_t i = 0; i < (1u << 20); i += 512) leak[i] = static_cast<char>(i);
  const long after = PrivateDirtyKb();
  EXPECT_GE(after - before, 1000) << "a written megabyte showed as " << after - before << " kB";
  EXPECT_LT(after - before, 1400);
}

class SoakTest : public WindowTest {
 protected:
  // The user gives the timers back their handlers, so it goes before the
  // window does.
  void TearDown() override {
    user_.reset();
    WindowTest::TearDown();
  }

  // One event, then the rules: the whole state always, the pixels it
  // touched every 32nd event and the whole window every 1024th.
  void Did(const std::string& account) {
    if (HasFailure()) return;
    ++events_;
    const User::Scope scope = events_ % 1024 == 0 ? User::Scope::Whole
                              : events_ % 32 == 0 ? User::Scope::Touched
                                                  : User::Scope::State;
    std::vector<std::string> broken = user_->Broken(scope);
    for (std::string& rule : BrokenInvariants(*form)) broken.push_back(std::move(rule));
    if (broken.empty()) return;
    std::string rules;
    for (const std::string& rule : broken) rules += "\n  " + rule;
    FAIL() << "after event " << events_ << " (" << account << "), in lesson " << lesson_ << ":" << rules;
  }

  // One lesson: START and the formation, down to -2.0 V and about, up to
  // +0.3 V and +0.4 V with the current flowing, and STOP.
  void Lesson(int driftTicks) {
    ++lesson_;
    std::mt19937_64 random(lesson_);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto tick = [&](int timer) {
      // Now and then a real tick, otherwise the tick is called.
      Did(pick(200) == 0 ? user_->RealTick() : user_->DirectTick(timer));
    };

    Did(user_->ClickButton(random));
    for (int t = 0; t < 10 && !HasFailure(); ++t) tick(2);
    if (user_->Truth().Raw().focus != Focus::ScrollBar1) Did(user_->Key(Key::Tab));
    for (int step = 0; step < 20 && !HasFailure(); ++step) Did(user_->Key(pick(2) ? Key::Left : Key::PageUp));
    Did(user_->ClickGroove(1));
    Did(user_->ClickBarArrow(1));
    Did(user_->DragThumb({-8, -15, -3}));
    Did(user_->Wheel(1, true));
    Did(user_->MiddleClickAt(pick(25) - 20));
    Did(user_->Key(Key::End));
    for (int t = 0; t < driftTicks && !HasFailure(); ++t) tick(1);
    Did(user_->Key(Key::Left));
    for (int t = 0; t < driftTicks && !HasFailure(); ++t) tick(1);
    Did(user_->Key(Key::Home));
    Did(user_->Key(Key::End));
    Did(user_->Hover(QPoint(400, 150)));
    // STOP from the keyboard or with the mouse.
    if (pick(2)) {
      Did(user_->Key(Key::Backtab));
      Did(user_->Key(Key::Space));
    } else {
      Did(user_->ClickButton(random));
    }
    Did(user_->HideAndShow());
  }

  std::unique_ptr<User> user_;
  long events_ = 0;
  int lesson_ = 0;
};

TEST_F(SoakTest, LessonsOfStartStopAndCurrentNeitherBreakARuleNorGrowMemory) {
  user_ = std::make_unique<User>(*form);
  // Warm-up: every picture drawn, every state of the controls painted, the
  // heap grown to what the window needs (it does by the fifteenth lesson).
  for (int lesson = 0; lesson < 24 && !HasFailure(); ++lesson) Lesson(300);
  // Memory rises and falls back as Qt's caches fill and expire; a leak
  // grows steadily. So the lowest reading of the second half of the run is
  // held against the lowest of the first half.
  constexpr int kLessons = 100;
  long firstHalf = LONG_MAX;
  long secondHalf = LONG_MAX;
  for (int lesson = 0; lesson < kLessons && !HasFailure(); ++lesson) {
    Lesson(300);
    long& lowest = lesson < kLessons / 2 ? firstHalf : secondHalf;
    lowest = std::min(lowest, PrivateDirtyKb());
  }
  std::cout << events_ << " events in " << lesson_ << " lessons; private dirty memory at least " << firstHalf
            << " kB in the first half, " << secondHalf << " kB in the second" << std::endl;
  if (kMemoryIsMeasurable && !HasFailure()) {
    EXPECT_LT(secondHalf - firstHalf, 256)
        << "private dirty memory grew from " << firstHalf << " to " << secondHalf << " kB";
  }
}

}  // namespace
}  // namespace tamsel::window::testing
