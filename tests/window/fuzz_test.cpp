// Plays a long random sequence of what users and timers do to the window:
// real mouse presses, drags, wheel turns, keys sent to the window and routed
// to the focus, context menus, resizes, hiding and showing, and the timers'
// ticks, real ones and ones called directly. After every event the whole
// state is compared with the oracle, the real timers with the rules, and the
// pixels the event touched on screen with a fresh render (the whole window
// every hundred events). By default it plays a fixed set of seeds, so that
// every run checks the same sequences; TAMSEL_FUZZ_SEED=N plays seed N
// instead, TAMSEL_FUZZ_SEED=random a new one, and TAMSEL_FUZZ_EVENTS sets the
// length. Every seed played is printed.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <string_view>

#include "invariants.h"
#include "user.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

constexpr Key kBarKeys[] = {Key::Left,   Key::Right,    Key::Up,   Key::Down,
                            Key::PageUp, Key::PageDown, Key::Home, Key::End};
constexpr int kWholeWindowEvery = 100;

struct Played {
  std::string account;
  bool changesTheWindowAsAWhole = false;  // resized, hidden, shown
};

// One random event, with the weights a lesson might have: mostly ticks and
// the bar, now and then the button, rarely the window itself.
Played PlayOne(User& user, std::mt19937_64& random) {
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const WindowState& truth = user.Truth().Raw();
  const int roll = pick(1000);
  if (roll < 20) return {user.ClickButton(random)};
  if (roll < 30) return {user.PressButtonAndSlideOff(pick(2) == 0)};
  if (roll < 80) return {user.Key(pick(2) ? Key::Tab : Key::Backtab)};
  if (roll < 100) return {user.Key(pick(4) ? Key::Space : Key::Return)};
  if (roll < 260) return {user.Key(kBarKeys[pick(8)])};
  if (roll < 300) return {user.ClickBarArrow(pick(2) ? 1 : -1)};
  if (roll < 340) return {user.ClickGroove(pick(2) ? 1 : -1)};
  if (roll < 355) return {user.MiddleClickAt(pick(25) - 20)};
  if (roll < 395) {
    std::vector<int> through;
    int position = truth.position;
    for (int moves = 1 + pick(4); moves > 0; --moves) {
      position += pick(13) - 6;
      through.push_back(std::clamp(position, -23, 7));
    }
    return {user.DragThumb(through)};
  }
  if (roll < 425) return {user.Wheel(pick(2) ? 1 : -1, pick(4) != 0)};
  if (roll < 440) return {user.ContextMenu(pick(3) != 0, pick(25) - 20, pick(8) - 1)};
  if (roll < 460) return {user.Hover(QPoint(1 + pick(920), 1 + pick(560)))};
  if (roll < 462) {
    const QSize size = pick(2) ? QSize(930, 613) : QSize(500 + pick(500), 300 + pick(400));
    return {user.Resize(size), true};
  }
  if (roll < 464) return {user.HideAndShow(), true};
  if (roll < 467) return {user.Expose(QRect(pick(900), pick(600), 1 + pick(300), 1 + pick(300)))};
  if (roll < 470) return {user.RepaintPaintBox(1 + pick(2))};
  if (roll < 472) return {user.RealTick()};
  // Otherwise the timer that runs ticks; with none running, a key.
  if (truth.timer2On) return {user.DirectTick(2)};
  if (truth.timer1On) return {user.DirectTick(1)};
  return {user.Key(kBarKeys[pick(8)])};
}

// The seeds to play: the fixed set, or the one the environment asks for.
std::vector<std::uint64_t> Seeds() {
  const char* asked = std::getenv("TAMSEL_FUZZ_SEED");
  if (!asked || !*asked) return {1, 2, 3};
  if (std::string_view(asked) == "random") return {std::random_device{}()};
  return {std::strtoull(asked, nullptr, 10)};
}

class FuzzTest : public WindowTest {
 protected:
  void Play(std::uint64_t seed, std::uint64_t events);
};

TEST_F(FuzzTest, RandomUserEventsKeepTheWindowTrueToItsRules) {
  for (const std::uint64_t seed : Seeds()) {
    const std::uint64_t events = EnvironmentNumber("TAMSEL_FUZZ_EVENTS", 20000);
    std::cout << "fuzz seed " << seed << " (replay with TAMSEL_FUZZ_SEED=" << seed << "), " << events
              << " events" << std::endl;
    SCOPED_TRACE(::testing::Message() << "TAMSEL_FUZZ_SEED=" << seed);
    Play(seed, events);
    if (HasFatalFailure()) return;
    // The next seed starts from a new window, as after start-up.
    TearDown();
    SetUp();
  }
}

void FuzzTest::Play(std::uint64_t seed, std::uint64_t events) {
  std::mt19937_64 random(seed);
  User user(*form);
  std::deque<std::string> recent;
  {
    const std::vector<std::string> broken = user.Broken(User::Scope::Whole);
    ASSERT_TRUE(broken.empty()) << "at start-up: " << broken.front();
  }
  for (std::uint64_t i = 0; i < events; ++i) {
    const Played played = PlayOne(user, random);
    recent.push_back(played.account);
    if (recent.size() > 8) recent.pop_front();

    const bool whole = played.changesTheWindowAsAWhole || i % kWholeWindowEvery == kWholeWindowEvery - 1;
    std::vector<std::string> broken = user.Broken(whole ? User::Scope::Whole : User::Scope::Touched);
    for (std::string& rule : BrokenInvariants(*form)) broken.push_back(std::move(rule));
    if (!broken.empty()) {
      std::string last;
      for (const std::string& event : recent) last += "\n  " + event;
      std::string rules;
      for (const std::string& rule : broken) rules += "\n  " + rule;
      FAIL() << "after event " << i << ", the last events:" << last << "\nbroken:" << rules;
    }
  }
  std::cout << "  " << user.HeldBackTicks() << " real ticks fell due between events and were held back"
            << std::endl;
}

}  // namespace
}  // namespace tamsel::window::testing
