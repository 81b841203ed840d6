// Timer1's ticks: the phase of the current strips and the electrons' drift
// into the metal. The ticks are called directly.
#include <array>
#include <functional>
#include <vector>

#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

// One current strip: the coordinate each tick sets, its values at phases 1
// and 8 (two pixels a phase in between), and the coordinate it keeps.
struct StripRow {
  int image;
  bool movesLeft;  // otherwise it moves its Top
  int atPhase1;
  int atPhase8;
  int fixed;
};

constexpr StripRow kStrips[] = {
    {58, true, 14, 28, 21},     // top wire, left of the diode
    {65, true, 107, 121, 21},   // top wire, right of the diode
    {67, true, 117, 103, 139},  // bottom wire, right of the battery
    {68, true, 31, 17, 139},    // bottom wire, left of the battery
    {70, false, 36, 22, 14},    // left wire
    {57, false, 23, 37, 174},   // right wire
};

class DriftTest : public WindowTest {
 protected:
  void Tick() { form->Timer1Timer(nullptr); }

  // In contact at `position` (3 or 4), the current flowing.
  void FlowAt(int position) {
    FormContact();
    WalkTo(position);
    ASSERT_EQ(form->model.BiasStep, position);
  }

  void FreshWindowFlowingAt(int position) {
    WindowTest::SetUp();
    FlowAt(position);
  }

  void PutEveryElectronAt(int left) {
    for (int n = 5; n <= 28; ++n) ImageNumber(n)->SetLeft(left);
  }

  void ExpectStripsAtPhase(int phase) {
    for (const StripRow& strip : kStrips) {
      Image* image = ImageNumber(strip.image);
      const int moved = strip.atPhase1 + (strip.atPhase8 - strip.atPhase1) / 7 * (phase - 1);
      EXPECT_EQ(strip.movesLeft ? image->Left() : image->Top(), moved) << "Image" << strip.image;
      EXPECT_EQ(strip.movesLeft ? image->Top() : image->Left(), strip.fixed) << "Image" << strip.image;
    }
  }
};

TEST_F(DriftTest, PhaseRunsOneToEightAndStartsAgain) {
  ASSERT_EQ(form->model.FlowPhase, 0);
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1};
  for (std::size_t tick = 0; tick < std::size(expected); ++tick) {
    Tick();
    EXPECT_EQ(form->model.FlowPhase, expected[tick]) << "after tick " << tick + 1;
  }
}

TEST_F(DriftTest, StripsCreepTwoPixelsAPhase) {
  FlowAt(3);
  for (int tick = 1; tick <= 9; ++tick) {
    Tick();
    SCOPED_TRACE(::testing::Message() << "after tick " << tick);
    ExpectStripsAtPhase(tick == 9 ? 1 : tick);
  }
}

TEST_F(DriftTest, NinthTickPutsTheStripsWhereTheFirstDid) {
  FlowAt(4);
  Tick();
  std::vector<std::pair<int, int>> first;
  for (const StripRow& strip : kStrips) {
    first.emplace_back(ImageNumber(strip.image)->Left(), ImageNumber(strip.image)->Top());
  }
  for (int tick = 2; tick <= 9; ++tick) Tick();
  for (std::size_t i = 0; i < std::size(kStrips); ++i) {
    EXPECT_EQ(ImageNumber(kStrips[i].image)->Left(), first[i].first) << "Image" << kStrips[i].image;
    EXPECT_EQ(ImageNumber(kStrips[i].image)->Top(), first[i].second) << "Image" << kStrips[i].image;
  }
}

TEST_F(DriftTest, ElectronDriftRules) {
  struct Row {
    const char* name;
    int start;
    std::vector<int> afterEachTick;
  };
  const Row rows[] = {
      {"right of the metal's edge: 6 pixels", 411, {405}},
      {"at the metal's edge: 2 pixels", 410, {408}},
      {"onto the metal's edge, then into the metal", 416, {410, 408}},
      {"10 is not below 10, so it stays for a tick", 12, {10, 810}},
      {"from 11 straight round", 11, {810}},
      {"from 10 straight round", 10, {810}},
  };
  FlowAt(3);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PutEveryElectronAt(row.start);
    for (std::size_t tick = 0; tick < row.afterEachTick.size(); ++tick) {
      Tick();
      // Every one of the 24 electrons follows the same rule.
      for (int n = 5; n <= 28; ++n) {
        EXPECT_EQ(ImageNumber(n)->Left(), row.afterEachTick[tick])
            << "Image" << n << " after tick " << tick + 1;
      }
    }
  }
}

TEST_F(DriftTest, ElectronAtTheMetalsEdgeRidesTheBandThenDrops) {
  struct Row {
    int position;
    int topOnTheEdge;
  };
  for (const Row row : {Row{3, 62}, Row{4, 68}}) {
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    FreshWindowFlowingAt(row.position);
    form->Image22->SetLeft(416);
    Tick();
    EXPECT_EQ(form->Image22->Left(), 410);
    EXPECT_EQ(form->Image22->Top(), row.topOnTheEdge);
    Tick();
    EXPECT_EQ(form->Image22->Left(), 408);
    EXPECT_EQ(form->Image22->Top(), 132);
  }
}

TEST_F(DriftTest, FromSevenTwentyEightToTheMetalsEdgeIn53Ticks) {
  FlowAt(4);
  ASSERT_EQ(form->Image27->Left(), 728);
  for (int tick = 1; tick < 53; ++tick) {
    Tick();
    ASSERT_GT(form->Image27->Left(), 410) << "after tick " << tick;
  }
  Tick();
  EXPECT_EQ(form->Image27->Left(), 410);
}

TEST_F(DriftTest, AnElectronGoesRoundIn267Ticks) {
  FlowAt(3);
  form->Image28->SetLeft(810);
  for (int tick = 1; tick <= 267; ++tick) {
    Tick();
    if (tick == 67) {
      EXPECT_EQ(form->Image28->Left(), 408) << "into the metal after 67 steps of 6";
    }
    if (tick < 267) {
      ASSERT_NE(form->Image28->Left(), 810) << "after tick " << tick;
    }
  }
  EXPECT_EQ(form->Image28->Left(), 810);
}

TEST_F(DriftTest, PhaseGoesOnAfterTimer1StopsAndStartsAgain) {
  struct Row {
    const char* name;
    std::function<void()> stopAndRestart;
  };
  const std::vector<Row> rows = {
      {"down to +0.2 V and up again",
       [this] {
         WalkTo(2);
         ASSERT_FALSE(form->Timer1->Enabled());
         WalkTo(3);
       }},
      {"STOP, a new formation and up to +0.4 V",
       [this] {
         form->Button1Click(form->Button1);
         ASSERT_FALSE(form->Timer1->Enabled());
         FormContact();
         WalkTo(4);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshWindowFlowingAt(3);
    for (int i = 0; i < 5; ++i) Tick();
    ASSERT_EQ(form->model.FlowPhase, 5);
    row.stopAndRestart();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->model.FlowPhase, 5);
    Tick();
    EXPECT_EQ(form->model.FlowPhase, 6);
    ExpectStripsAtPhase(6);
  }
}

}  // namespace
}  // namespace tamsel::window::testing
