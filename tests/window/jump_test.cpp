// A change of the scroll bar that skips positions (Home, End, a drag, a click
// far along the groove) must leave the window as a walk through every
// position one step at a time would.
#include <QKeyEvent>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "lesson_tables.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

using lesson_tables::kContactLeft;

constexpr int kMin = -20;
constexpr int kMax = 4;


// Everything a change of the bias can touch, by name.
using WindowState = std::map<std::string, std::string>;

WindowState Capture(const TForm1& form) {
  WindowState state;
  for (const VisualControl* component : form.VisualComponents()) {
    state[component->Name().toStdString() + " shown"] = component->Visible() ? "yes" : "no";
  }
  auto place = [&](int number) {
    const auto* sprite = static_cast<const Image*>(form.Component(QStringLiteral("Image%1").arg(number)));
    const std::string name = "Image" + std::to_string(number);
    state[name + " Left"] = std::to_string(sprite->Left());
    state[name + " Top"] = std::to_string(sprite->Top());
  };
  for (int n = 5; n <= 28; ++n) place(n);
  for (const auto& ion : lesson_tables::kIons) place(ion.image);
  state["Label1 caption"] = form.Label1->Caption().toStdString();
  state["BiasStep"] = std::to_string(form.model.BiasStep);
  state["PrevBiasStep"] = std::to_string(form.model.PrevBiasStep);
  state["Timer1 enabled"] = form.Timer1->Enabled() ? "yes" : "no";
  state["Timer1 interval"] = std::to_string(form.Timer1->Interval());
  state["ScrollBar1 position"] = std::to_string(form.ScrollBar1->Position());
  return state;
}

void ExpectSameWindow(const WindowState& walked, const WindowState& jumped) {
  ASSERT_EQ(walked.size(), jumped.size());
  for (const auto& [name, value] : walked) {
    const auto other = jumped.find(name);
    ASSERT_NE(other, jumped.end()) << name;
    EXPECT_EQ(other->second, value) << name << ": the jump gives " << other->second << ", the walk " << value;
  }
}

// A window in contact, its scroll bar walked from 0 to `position` one step at
// a time, then `flowTicks` ticks of Timer1. The windows are never shown: the
// comparison needs no pixels, and unshown windows are cheap.
std::unique_ptr<TForm1> WindowAt(int position, int flowTicks = 0) {
  auto form = std::make_unique<TForm1>();
  form->Button1Click(form->Button1);
  for (int tick = 0; tick < 10; ++tick) form->Timer2Timer(nullptr);
  while (form->ScrollBar1->Position() != position) {
    form->ScrollBar1->SetPosition(form->ScrollBar1->Position() +
                                  (position > form->ScrollBar1->Position() ? 1 : -1));
  }
  for (int tick = 0; tick < flowTicks; ++tick) form->Timer1Timer(nullptr);
  return form;
}

// For one starting state, every target: the window a walk leaves at each
// target, against the one a single jump leaves there.
void ExpectEveryJumpEqualsTheWalk(int from, int flowTicks) {
  std::map<int, WindowState> walked;
  for (int direction : {-1, 1}) {
    const auto form = WindowAt(from, flowTicks);
    for (int to = from + direction; to >= kMin && to <= kMax; to += direction) {
      form->ScrollBar1->SetPosition(to);
      walked[to] = Capture(*form);
    }
  }
  for (int to = kMin; to <= kMax; ++to) {
    if (to == from) continue;
    SCOPED_TRACE(::testing::Message() << "jump from " << from << " to " << to);
    const auto form = WindowAt(from, flowTicks);
    form->ScrollBar1->SetPosition(to);
    ExpectSameWindow(walked.at(to), Capture(*form));
  }
}

TEST(JumpTest, EveryJumpFromAWalkedPositionEqualsTheWalk) {
  for (int from = kMin; from <= kMax; ++from) ExpectEveryJumpEqualsTheWalk(from, 0);
}

TEST(JumpTest, EveryJumpFromADriftedStateEqualsTheWalk) {
  struct Row {
    const char* name;
    int position;
    int flowTicks;
  };
  const Row rows[] = {
      {"+0.3 V after 40 ticks", 3, 40},
      {"+0.4 V after 75 ticks", 4, 75},
      {"+0.4 V after 1 tick", 4, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    {
      // The starting state must have electrons away from their places.
      const auto form = WindowAt(row.position, row.flowTicks);
      int drifted = 0;
      for (int k = 1; k <= 24; ++k) {
        drifted += static_cast<Image*>(form->Component(QStringLiteral("Image%1").arg(k + 4)))->Left() !=
                   kContactLeft[k - 1];
      }
      ASSERT_GT(drifted, 0);
    }
    ExpectEveryJumpEqualsTheWalk(row.position, row.flowTicks);
  }
}

// The real scroll bar with the Home and End keys.
class JumpKeysTest : public WindowTest {
 protected:
  void Press(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(form->ScrollBar1, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(form->ScrollBar1, &release);
  }

  void CountChanges() {
    auto handler = form->ScrollBar1->OnChange;
    form->ScrollBar1->OnChange = [this, handler] {
      ++changes;
      handler();
    };
  }

  Image* Electron(int k) const { return ImageNumber(k + 4); }

  int changes = 0;
};

TEST_F(JumpKeysTest, HomeFromPlusFourTenthsThenEndBack) {
  FormContact();
  WalkTo(4);
  for (int tick = 0; tick < 30; ++tick) form->Timer1Timer(nullptr);
  for (int k = 1; k <= 24; ++k) ASSERT_NE(Electron(k)->Left(), kContactLeft[k - 1]) << "electron " << k;
  CountChanges();

  Press(Qt::Key_Home);
  EXPECT_EQ(changes, 1) << "Home is one change of position";
  EXPECT_EQ(form->ScrollBar1->Position(), -20);
  EXPECT_TRUE(form->Image69->Visible());
  EXPECT_TRUE(form->Image38->Visible());
  EXPECT_EQ(form->Label1->Caption(), QStringLiteral("Vnější napětí: -2,0 V"));
  EXPECT_FALSE(form->Timer1->Enabled());
  // Gathered at +0.2 V, then the walk's pushes: electron 19 at 539, 20 at
  // 569 and 21 at 599 at -2.0 V; the others at their contact places.
  for (int k = 1; k <= 24; ++k) {
    const int expected = k == 19 ? 539 : k == 20 ? 569 : k == 21 ? 599 : kContactLeft[k - 1];
    EXPECT_EQ(Electron(k)->Left(), expected) << "electron " << k;
  }

  Press(Qt::Key_End);
  EXPECT_EQ(changes, 2) << "End is one change of position";
  EXPECT_EQ(form->ScrollBar1->Position(), 4);
  EXPECT_FALSE(form->Image69->Visible());
  EXPECT_FALSE(form->Image29->Visible());
  EXPECT_FALSE(form->Image30->Visible());
  EXPECT_TRUE(form->Image3->Visible());
  EXPECT_TRUE(form->Image4->Visible());
  EXPECT_TRUE(form->Image36->Visible());
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 70);
  EXPECT_EQ(form->Label1->Caption(), QStringLiteral("Vnější napětí:  0,4 V"));
  // Gathered again on the way through +0.2 V.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(Electron(k)->Left(), kContactLeft[k - 1]) << "electron " << k;
}

}  // namespace
}  // namespace tamsel::window::testing
