// The current at +0.3 V and +0.4 V, played on the model alone: the phase of
// the strips and the electrons' drift into the metal.
#include <functional>
#include <vector>

#include "lesson_play.h"

namespace tamsel::testing {
namespace {

using namespace lesson_tables;

void ExpectStripsAtPhase(LessonPlay& play, int phase) {
  for (const StripRow& strip : kStrips) {
    const FakeSprite& image = play.Image(strip.image);
    EXPECT_EQ(strip.movesLeft ? image.left : image.top, StripAtPhase(strip, phase)) << "Image" << strip.image;
    EXPECT_EQ(strip.movesLeft ? image.top : image.left, strip.fixed) << "Image" << strip.image;
  }
}

// In contact at +0.3 V or +0.4 V, the current flowing.
void FlowAt(LessonPlay& play, int position) {
  play.FormContact();
  play.WalkTo(position);
  ASSERT_TRUE(play.lesson.Timer1On);
  ASSERT_EQ(play.lesson.Timer1Interval, position == 3 ? 120 : 70);
}

TEST(DriftRulesTest, PhaseRunsOneToEightAndStartsAgainAndTheStripsFollow) {
  LessonPlay play;
  FlowAt(play, 3);
  ASSERT_EQ(play.model.FlowPhase, 0);
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1};
  for (std::size_t tick = 0; tick < std::size(expected); ++tick) {
    play.Flow();
    SCOPED_TRACE(::testing::Message() << "after tick " << tick + 1);
    EXPECT_EQ(play.model.FlowPhase, expected[tick]);
    ExpectStripsAtPhase(play, expected[tick]);
  }
}

TEST(DriftRulesTest, ElectronDriftRules) {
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
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LessonPlay play;
    FlowAt(play, 3);
    for (int k = 1; k <= 24; ++k) play.Electron(k).left = row.start;
    for (std::size_t tick = 0; tick < row.afterEachTick.size(); ++tick) {
      play.Flow();
      // Every one of the 24 electrons follows the same rule.
      for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(play.Electron(k).left, row.afterEachTick[tick]) << "electron " << k << " after tick " << tick + 1;
      }
    }
  }
}

TEST(DriftRulesTest, ElectronAtTheMetalsEdgeRidesTheBandThenDrops) {
  struct Row {
    int position;
    int topOnTheEdge;
  };
  for (const Row row : {Row{3, 62}, Row{4, 68}}) {
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    LessonPlay play;
    FlowAt(play, row.position);
    play.Electron(18).left = 416;
    play.Flow();
    EXPECT_EQ(play.Electron(18).left, 410);
    EXPECT_EQ(play.Electron(18).top, row.topOnTheEdge);
    play.Flow();
    EXPECT_EQ(play.Electron(18).left, 408);
    EXPECT_EQ(play.Electron(18).top, 132);
  }
}

TEST(DriftRulesTest, FromSevenTwentyEightToTheMetalsEdgeIn53Ticks) {
  LessonPlay play;
  FlowAt(play, 4);
  ASSERT_EQ(play.Electron(23).left, 728);
  for (int tick = 1; tick < 53; ++tick) {
    play.Flow();
    ASSERT_GT(play.Electron(23).left, 410) << "after tick " << tick;
  }
  play.Flow();
  EXPECT_EQ(play.Electron(23).left, 410);
}

TEST(DriftRulesTest, AnElectronGoesRoundIn267Ticks) {
  LessonPlay play;
  FlowAt(play, 3);
  play.Electron(24).left = 810;
  for (int tick = 1; tick <= 267; ++tick) {
    play.Flow();
    if (tick == 67) {
      EXPECT_EQ(play.Electron(24).left, 408) << "into the metal after 67 steps of 6";
    }
    if (tick < 267) {
      ASSERT_NE(play.Electron(24).left, 810) << "after tick " << tick;
    }
  }
  EXPECT_EQ(play.Electron(24).left, 810);
}

TEST(DriftRulesTest, FlowPhaseIsNeverReset) {
  const std::vector<std::pair<const char*, std::function<void(LessonPlay&)>>> rows = {
      {"down to +0.2 V and up again",
       [](LessonPlay& play) {
         play.WalkTo(2);
         ASSERT_FALSE(play.lesson.Timer1On);
         play.WalkTo(3);
       }},
      {"STOP, a new formation and up to +0.4 V",
       [](LessonPlay& play) {
         play.Click();
         ASSERT_FALSE(play.lesson.Timer1On);
         play.FormContact();
         play.WalkTo(4);
       }},
  };
  for (const auto& [name, stopAndRestart] : rows) {
    SCOPED_TRACE(name);
    LessonPlay play;
    FlowAt(play, 3);
    play.Flow(5);
    ASSERT_EQ(play.model.FlowPhase, 5);
    stopAndRestart(play);
    EXPECT_TRUE(play.lesson.Timer1On);
    EXPECT_EQ(play.model.FlowPhase, 5);
    play.Flow();
    EXPECT_EQ(play.model.FlowPhase, 6);
    ExpectStripsAtPhase(play, 6);
  }
}

}  // namespace
}  // namespace tamsel::testing
