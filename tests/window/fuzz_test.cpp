// Plays a long random sequence of what users and timers do to the window and
// checks after every event that the window is in a sound state. By default it
// plays a fixed set of seeds, so that every run checks the same sequences;
// TAMSEL_FUZZ_SEED=N plays seed N instead, TAMSEL_FUZZ_SEED=random a new one,
// and TAMSEL_FUZZ_EVENTS sets the length. Every seed played is printed.
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>

#include "invariants.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

class FuzzTest : public WindowTest {
 protected:
  // One random event; returns its description for the failure message.
  std::string PlayOne(std::mt19937_64& random) {
    static const Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
        form->Button1->click();
        if (form->Button1->Caption() == QStringLiteral("STOP")) formationTicks_ = 0;
        return "click Button1";
      case 1:
      case 2: {
        const Qt::Key key = kKeys[std::uniform_int_distribution<int>(0, 7)(random)];
        QTest::keyClick(form->ScrollBar1, key);
        return "key " + std::to_string(key);
      }
      case 3:
        if (!form->ScrollBar1->Enabled()) return "no drag: the scroll bar is disabled";
        {
          const int position = std::uniform_int_distribution<int>(-20, 4)(random);
          form->ScrollBar1->SetPosition(position);  // as a drag of the thumb reaches it
          return "drag to " + std::to_string(position);
        }
      case 4:
      case 5:
      case 6:
        if (!form->Timer1->Enabled()) return "no Timer1 tick: it is off";
        form->Timer1Timer(nullptr);
        return "Timer1 tick";
      case 7:
      case 8:
        if (!form->Timer2->Enabled()) return "no Timer2 tick: it is off";
        form->Timer2Timer(nullptr);
        ++formationTicks_;
        return "Timer2 tick " + std::to_string(formationTicks_);
      default:
        if (random() % 2)
          form->PaintBox1->Repaint();
        else
          form->PaintBox2->Repaint();
        Settle();
        return "repaint";
    }
  }

  void Play(std::uint64_t seed, std::uint64_t events);

  int formationTicks_ = 0;
};

// The seeds to play: the fixed set, or the one the environment asks for.
std::vector<std::uint64_t> Seeds() {
  const char* asked = std::getenv("TAMSEL_FUZZ_SEED");
  if (!asked || !*asked) return {1, 2, 3};
  if (std::string_view(asked) == "random") return {std::random_device{}()};
  return {std::strtoull(asked, nullptr, 10)};
}

TEST_F(FuzzTest, RandomEventsKeepTheWindowSound) {
  for (const std::uint64_t seed : Seeds()) {
    const std::uint64_t events = EnvironmentNumber("TAMSEL_FUZZ_EVENTS", 40000);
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
  formationTicks_ = 0;
  std::mt19937_64 random(seed);
  std::vector<std::string> recent;

  for (std::uint64_t i = 0; i < events; ++i) {
    const bool wasForming = form->Timer2->Enabled();
    recent.push_back(PlayOne(random));
    if (recent.size() > 8) recent.erase(recent.begin());

    std::vector<std::string> broken = BrokenInvariants(*form);
    if (wasForming && !form->Timer2->Enabled() && form->ScrollBar1->Enabled() && formationTicks_ != 10) {
      broken.push_back("the formation ended on tick " + std::to_string(formationTicks_));
    }
    if (form->Timer2->Enabled() && formationTicks_ >= 10)
      broken.push_back("the formation outlasted ten ticks");
    // Comparing pixels is slow; what the window shows is checked now and then.
    if (i % 500 == 499 && Screen() != Render()) broken.push_back("the window differs from a full repaint");

    if (!broken.empty()) {
      std::string last;
      for (const std::string& event : recent) last += "\n  " + event;
      std::string rules;
      for (const std::string& rule : broken) rules += "\n  " + rule;
      FAIL() << "after event " << i << ", the last events:" << last << "\nbroken:" << rules;
    }
  }
}

}  // namespace
}  // namespace tamsel::window::testing
