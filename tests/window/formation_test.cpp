// START, the ten ticks of the contact formation, and STOP from either state.
#include <array>
#include <functional>
#include <vector>

#include "lesson_tables.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

using namespace lesson_tables;

const QString kApartReadOut = QStringLiteral("Vnější napětí:  0,0V");
const QString kZeroVoltReadOut = QStringLiteral("Vnější napětí:  0,0 V");

// A point well inside the depletion fill at every stage of the formation
// (the fill starts at x 416 and is at least 8 columns wide), clear of the
// band curves, the junction line and every sprite.
constexpr int kFillX = 420;
constexpr int kFillY = 250;

class FormationTest : public WindowTest {
 protected:
  Image* Electron(int k) const { return ImageNumber(k + 4); }
  void Tick() { form->Timer2Timer(nullptr); }
  void Stop() { form->Button1Click(form->Button1); }
  void Start() { form->Button1Click(form->Button1); }
  // Replaces the window with a fresh one, as after start-up.
  void FreshWindow() {
    WindowTest::SetUp();
    changes = 0;
  }

  // Counts the scroll bar's change handler and notes the window as the
  // handler finds it, without changing what it does.
  void WatchScrollBarChanges() {
    auto handler = form->ScrollBar1->OnChange;
    form->ScrollBar1->OnChange = [this, handler] {
      ++changes;
      scrollBarEnabledDuringChange = form->ScrollBar1->Enabled();
      timer2EnabledDuringChange = form->Timer2->Enabled();
      image32ShownDuringChange = form->Image32->Visible();
      handler();
    };
  }

  void ExpectEveryElectronAt(const std::array<int, 24>& lefts) {
    for (int k = 1; k <= 24; ++k) {
      EXPECT_EQ(Electron(k)->Left(), lefts[k - 1]) << "electron " << k << " (Image" << k + 4 << ")";
    }
  }

  // The window after tick `row.tick` of a formation that started with every
  // electron at its home place and the scroll bar at 0.
  void ExpectTick(const TickRow& row) {
    SCOPED_TRACE(::testing::Message() << "after tick " << row.tick);
    const bool last = row.tick == 10;
    EXPECT_EQ(Electron(18)->Left(), row.image22);
    EXPECT_EQ(Electron(17)->Left(), row.image21);
    EXPECT_EQ(form->model.BiasStep, row.biasStep);
    EXPECT_EQ(form->model.ContactState, 1);
    EXPECT_EQ(form->Image1->Visible(), row.chargeSigns);
    EXPECT_EQ(form->Image2->Visible(), row.chargeSigns);
    EXPECT_EQ(form->Button1->Caption(), "STOP");
    EXPECT_EQ(form->Timer2->Enabled(), !last);
    EXPECT_EQ(form->ScrollBar1->Enabled(), last);
    EXPECT_EQ(form->Image32->Visible(), !last);
    EXPECT_EQ(form->Image33->Visible(), last);
    EXPECT_FALSE(form->Timer1->Enabled());

    // Electrons 1..12 and 24 never move.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24}) {
      EXPECT_EQ(Electron(k)->Left(), kHomeLeft[k - 1]) << "electron " << k;
    }
    if (last) {
      ExpectEveryElectronAt(kFormedLeft);
      return;
    }
    for (int i = 0; i < 5; ++i) {
      const int k = 19 + i;
      EXPECT_EQ(Electron(k)->Left(), kHomeLeft[k - 1] - kStepOf19To23[i] * row.tick) << "electron " << k;
    }
    for (int i = 0; i < 4; ++i) {
      const int k = 13 + i;
      const int expected = row.tick >= 4 ? kRoomFor17And18[i] : kHomeLeft[k - 1];
      EXPECT_EQ(Electron(k)->Left(), expected) << "electron " << k;
    }
  }

  int changes = 0;
  bool scrollBarEnabledDuringChange = false;
  bool timer2EnabledDuringChange = false;
  bool image32ShownDuringChange = false;
};

TEST_F(FormationTest, StartChangesOnlyTheCaptionTheContactStateAndTimer2) {
  Start();
  EXPECT_EQ(form->Button1->Caption(), "STOP");
  EXPECT_EQ(form->model.ContactState, 1);
  EXPECT_TRUE(form->Timer2->Enabled());
  EXPECT_EQ(form->model.BiasStep, 3);
  EXPECT_FALSE(form->ScrollBar1->Enabled());
  EXPECT_EQ(form->ScrollBar1->Position(), 0);
  EXPECT_EQ(form->Label1->Caption(), kApartReadOut);
  EXPECT_TRUE(form->Image32->Visible());
  EXPECT_FALSE(form->Image1->Visible());
  ExpectEveryElectronAt(kHomeLeft);
  // In contact at stage 3 the bands are still flat: the semiconductor's
  // electrons ride the conduction edge at 62, the metal's stay at 132.
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(Electron(k)->Top(), kHomeLeft[k - 1] < 410 ? 132 : 62) << "electron " << k;
  }
}

TEST_F(FormationTest, TimelineTickByTick) {
  Start();
  for (const TickRow& row : kTimeline) {
    Tick();
    ExpectTick(row);
  }
}

TEST_F(FormationTest, TenthTickLeavesTheContactInEquilibriumAtZeroVolts) {
  FormContact();
  EXPECT_EQ(form->model.BiasStep, 0);
  EXPECT_EQ(form->ScrollBar1->Position(), 0);
  EXPECT_TRUE(form->ScrollBar1->Enabled());
  EXPECT_FALSE(form->Timer2->Enabled());
  EXPECT_TRUE(form->Image33->Visible());
  for (int n : {32, 34, 35, 36, 37, 38}) EXPECT_FALSE(ImageNumber(n)->Visible()) << "Image" << n;
  // The heights follow the 0 V bands: the values of the placement's tables.
  EXPECT_EQ(Electron(19)->Top(), 94);    // Left 460
  EXPECT_EQ(Electron(18)->Top(), 132);   // Left 402, in the metal
  EXPECT_EQ(Electron(24)->Top(), 103);   // Left 792
  EXPECT_EQ(form->Image46->Top(), 151);  // Left 431
  EXPECT_EQ(form->Image45->Top(), 151);  // Left 791
}

TEST_F(FormationTest, ThreeStatesOfTheWindow) {
  struct Row {
    const char* name;
    std::function<void()> reach;
    const char* caption;
    int contactState;
    int biasStep;
    bool timer2;
    bool scrollBar;
  };
  const std::vector<Row> rows = {
      {"apart at start-up", [] {}, "START", 0, 3, false, false},
      {"forming before its first tick", [this] { Start(); }, "STOP", 1, 3, true, false},
      {"forming at stage 2",
       [this] {
         Start();
         for (int i = 0; i < 5; ++i) Tick();
       },
       "STOP", 1, 2, true, false},
      {"forming at stage 1",
       [this] {
         Start();
         for (int i = 0; i < 9; ++i) Tick();
       },
       "STOP", 1, 1, true, false},
      {"in contact", [this] { FormContact(); }, "STOP", 1, 0, false, true},
      {"in contact at -1.0 V",
       [this] {
         FormContact();
         WalkTo(-10);
       },
       "STOP", 1, -10, false, true},
      {"apart after STOP while forming",
       [this] {
         Start();
         for (int i = 0; i < 6; ++i) Tick();
         Stop();
       },
       "START", 0, 3, false, false},
      {"apart after STOP in contact",
       [this] {
         FormContact();
         WalkTo(-10);
         Stop();
       },
       "START", 0, 3, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshWindow();
    row.reach();
    EXPECT_EQ(form->Button1->Caption(), row.caption);
    EXPECT_EQ(form->model.ContactState, row.contactState);
    EXPECT_EQ(form->model.BiasStep, row.biasStep);
    EXPECT_EQ(form->Timer2->Enabled(), row.timer2);
    EXPECT_EQ(form->ScrollBar1->Enabled(), row.scrollBar);
  }
}

TEST_F(FormationTest, StopDuringTheFormationOrAfterItReturnsToApart) {
  struct Row {
    const char* name;
    int ticks;
  };
  for (const Row row : {Row{"STOP after tick 6", 6}, Row{"STOP in contact", 10}}) {
    SCOPED_TRACE(row.name);
    FreshWindow();
    Start();
    for (int i = 0; i < row.ticks; ++i) Tick();
    ASSERT_TRUE(form->Image1->Visible());
    Stop();

    EXPECT_EQ(form->Button1->Caption(), "START");
    EXPECT_FALSE(form->Timer2->Enabled());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->model.ContactState, 0);
    EXPECT_EQ(form->model.BiasStep, 3);
    EXPECT_FALSE(form->ScrollBar1->Enabled());
    EXPECT_EQ(form->Label1->Caption(), kApartReadOut);
    for (int n : {29, 30, 3, 4, 1, 2, 33, 34, 35, 36, 37, 38}) {
      EXPECT_FALSE(ImageNumber(n)->Visible()) << "Image" << n;
    }
    EXPECT_TRUE(form->Image32->Visible());
    ExpectEveryElectronAt(kHomeLeft);
    // Apart, the heights are the three fixed ones.
    for (int k = 1; k <= 24; ++k) {
      EXPECT_EQ(Electron(k)->Top(), kHomeLeft[k - 1] < 420 ? 132 : 62) << "electron " << k;
    }
    for (const IonRow& ion : kIons) EXPECT_EQ(ImageNumber(ion.image)->Top(), 110) << "Image" << ion.image;
  }
}

TEST_F(FormationTest, StartAfterStopAtABiasResetsThePositionOnceAtTheEnd) {
  FormContact();
  WalkTo(-5);
  Stop();
  // STOP leaves the position and the reversed battery as they were.
  ASSERT_EQ(form->ScrollBar1->Position(), -5);
  ASSERT_TRUE(form->Image69->Visible());

  WatchScrollBarChanges();
  Start();
  for (int tick = 1; tick <= 9; ++tick) {
    Tick();
    SCOPED_TRACE(::testing::Message() << "after tick " << tick);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form->ScrollBar1->Position(), -5);
    EXPECT_TRUE(form->Image69->Visible());
  }
  Tick();
  EXPECT_EQ(changes, 1);
  // The handler runs after Timer2 is off and before the tick enables the
  // scroll bar and swaps the charts.
  EXPECT_FALSE(timer2EnabledDuringChange);
  EXPECT_FALSE(scrollBarEnabledDuringChange);
  EXPECT_TRUE(image32ShownDuringChange);

  EXPECT_EQ(form->ScrollBar1->Position(), 0);
  EXPECT_EQ(form->model.PrevBiasStep, 0);
  EXPECT_EQ(form->model.BiasStep, 0);
  EXPECT_EQ(form->Label1->Caption(), kZeroVoltReadOut);
  EXPECT_FALSE(form->Image69->Visible());
  for (int n : kStripImages) EXPECT_FALSE(ImageNumber(n)->Visible()) << "Image" << n;
  EXPECT_TRUE(form->ScrollBar1->Enabled());
  EXPECT_TRUE(form->Image33->Visible());
  EXPECT_FALSE(form->Image32->Visible());
  EXPECT_FALSE(form->Image37->Visible());
  ExpectTick(kTimeline[9]);
}

TEST_F(FormationTest, StartAfterStopAtForwardBiasResetsThePositionAndTheCurrent) {
  FormContact();
  WalkTo(4);
  for (int i = 0; i < 20; ++i) form->Timer1Timer(nullptr);
  Stop();
  ASSERT_TRUE(form->Image58->Visible());

  WatchScrollBarChanges();
  Start();
  for (int tick = 1; tick <= 9; ++tick) {
    Tick();
    SCOPED_TRACE(::testing::Message() << "after tick " << tick);
    for (int n : kStripImages) EXPECT_TRUE(ImageNumber(n)->Visible()) << "Image" << n;
    EXPECT_FALSE(form->Timer1->Enabled());
  }
  Tick();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->ScrollBar1->Position(), 0);
  EXPECT_EQ(form->Label1->Caption(), kZeroVoltReadOut);
  for (int n : kStripImages) EXPECT_FALSE(ImageNumber(n)->Visible()) << "Image" << n;
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Image69->Visible());
  ExpectTick(kTimeline[9]);
}

TEST_F(FormationTest, StartWithThePositionAlreadyZeroRunsNoChangeHandler) {
  struct Row {
    const char* name;
    std::function<void()> before;
  };
  const std::vector<Row> rows = {
      {"first START after start-up", [] {}},
      {"START after STOP at 0 V",
       [this] {
         FormContact();
         WalkTo(-3);
         WalkTo(0);
         Stop();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshWindow();
    row.before();
    ASSERT_EQ(form->ScrollBar1->Position(), 0);
    ASSERT_EQ(form->Label1->Caption(), kApartReadOut);
    const int prevBiasStep = form->model.PrevBiasStep;
    WatchScrollBarChanges();
    FormContact();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form->Label1->Caption(), kApartReadOut);
    EXPECT_EQ(form->model.PrevBiasStep, prevBiasStep);
    EXPECT_TRUE(form->ScrollBar1->Enabled());
    EXPECT_TRUE(form->Image33->Visible());
  }
}

TEST_F(FormationTest, StopLeavesThePositionTheCurrentAndTheIonsAlone) {
  struct Row {
    const char* name;
    int position;
    int flowTicks;
  };
  const Row rows[] = {
      {"STOP at -0.5 V", -5, 0},
      {"STOP at +0.3 V after 11 ticks of the current", 3, 11},
      {"STOP at +0.4 V after 6 ticks of the current", 4, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshWindow();
    FormContact();
    WalkTo(row.position);
    for (int i = 0; i < row.flowTicks; ++i) form->Timer1Timer(nullptr);

    struct Held {
      int position, prevBiasStep, flowPhase;
      bool battery;
      std::vector<std::array<int, 3>> strips, ions;
    };
    auto hold = [this] {
      Held held{form->ScrollBar1->Position(),
                form->model.PrevBiasStep,
                form->model.FlowPhase,
                form->Image69->Visible(),
                {},
                {}};
      for (int n : kStripImages) {
        Image* strip = ImageNumber(n);
        held.strips.push_back({strip->Visible(), strip->Left(), strip->Top()});
      }
      for (const IonRow& ion : kIons) {
        held.ions.push_back({ImageNumber(ion.image)->Visible(), ImageNumber(ion.image)->Left(), 0});
      }
      return held;
    };
    const Held before = hold();
    Stop();
    const Held after = hold();

    EXPECT_EQ(after.position, row.position);
    EXPECT_EQ(after.position, before.position);
    EXPECT_EQ(after.prevBiasStep, before.prevBiasStep);
    EXPECT_EQ(after.flowPhase, before.flowPhase);
    EXPECT_EQ(after.battery, before.battery);
    EXPECT_EQ(after.battery, row.position < 0);
    for (std::size_t i = 0; i < kStripImages.size(); ++i) {
      EXPECT_EQ(after.strips[i], before.strips[i]) << "Image" << kStripImages[i];
      EXPECT_EQ(after.strips[i][0], static_cast<int>(row.position >= 3)) << "Image" << kStripImages[i];
    }
    for (std::size_t i = 0; i < kIons.size(); ++i) {
      EXPECT_EQ(after.ions[i], before.ions[i]) << "Image" << kIons[i].image;
    }
    EXPECT_FALSE(form->Timer1->Enabled());
  }
}

TEST_F(FormationTest, AfterStopAtForwardBiasTheNextFormationDrawsNoFillUntilItsEnd) {
  // The probe first sees the fill in a formation from 0 V, at every stage.
  Start();
  EXPECT_EQ(InPaintBox1(Render(), kFillX, kFillY), kMoneyGreen) << "before the first tick";
  for (int tick = 1; tick <= 10; ++tick) {
    Tick();
    EXPECT_EQ(InPaintBox1(Render(), kFillX, kFillY), kMoneyGreen) << "after tick " << tick;
  }

  for (int position : {3, 4}) {
    SCOPED_TRACE(::testing::Message() << "STOP at position " << position);
    WalkTo(position);
    Stop();
    EXPECT_EQ(InPaintBox1(Render(), kFillX, kFillY), kWhite) << "apart";
    Start();
    EXPECT_EQ(InPaintBox1(Render(), kFillX, kFillY), kWhite) << "before the first tick";
    for (int tick = 1; tick <= 9; ++tick) {
      Tick();
      EXPECT_EQ(InPaintBox1(Render(), kFillX, kFillY), kWhite) << "after tick " << tick;
    }
    Tick();
    ASSERT_EQ(form->ScrollBar1->Position(), 0);
    EXPECT_EQ(InPaintBox1(Render(), kFillX, kFillY), kMoneyGreen) << "at the end";
  }
}

}  // namespace
}  // namespace tamsel::window::testing
