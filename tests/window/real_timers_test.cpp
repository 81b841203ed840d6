// One run with the real Qt timers: nothing here calls a handler directly.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <array>
#include <functional>

#include "lesson_tables.h"
#include "qt_test_setup.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {


using tamsel::test_support::RunEventsUntil;


using RealTimersTest = WindowTest;

TEST_F(RealTimersTest, FormationThenCurrentThenStop) {
  form->Button1->click();
  ASSERT_TRUE(form->Timer2->Enabled());
  ASSERT_TRUE(RunEventsUntil([this] { return form->ScrollBar1->Enabled(); })) << "the formation never ended";

  EXPECT_FALSE(form->Timer2->Enabled());
  EXPECT_EQ(form->model.BiasStep, 0);
  EXPECT_EQ(form->ScrollBar1->Position(), 0);
  EXPECT_TRUE(form->Image33->Visible());
  EXPECT_FALSE(form->Image32->Visible());
  EXPECT_TRUE(form->Image1->Visible());
  EXPECT_TRUE(form->Image2->Visible());
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(ImageNumber(k + 4)->Left(), lesson_tables::kFormedLeft[k - 1]) << "electron " << k;
  }

  // Three presses of the right arrow: +0.3 V, and the current flows.
  for (int press = 0; press < 3; ++press) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(form->ScrollBar1, &key);
  }
  ASSERT_EQ(form->ScrollBar1->Position(), 3);
  EXPECT_EQ(form->Label1->Caption(), QStringLiteral("Vnější napětí:  0,3 V"));
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 120);
  EXPECT_TRUE(RunEventsUntil([this] { return form->model.FlowPhase >= 2; })) << "Timer1 does not tick";
  EXPECT_NE(form->Image28->Left(), 792) << "the electrons drift";

  form->Button1->click();
  EXPECT_EQ(form->Button1->Caption(), "START");
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Timer2->Enabled());
  // With Timer1 off, four of its periods pass without a tick.
  const int phase = form->model.FlowPhase;
  QElapsedTimer clock;
  clock.start();
  RunEventsUntil([&] { return clock.elapsed() > 4 * 120; });
  EXPECT_EQ(form->model.FlowPhase, phase);
}

}  // namespace
}  // namespace tamsel::window::testing
