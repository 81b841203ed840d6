// The bias in contact, played on the model alone: the electrons at the edge
// of the depletion layer, what is shown at each position, and jumps.
#include <map>
#include <string>
#include <vector>

#include "lesson_play.h"

namespace tamsel::testing {
namespace {

using namespace lesson_tables;

constexpr int kMin = -20;
constexpr int kMax = 4;

// From 0 down to -20 and then up to 4, one position at a time.
std::vector<int> EveryPosition() {
  std::vector<int> route;
  for (int p = -1; p >= kMin; --p) route.push_back(p);
  for (int p = kMin + 1; p <= kMax; ++p) route.push_back(p);
  return route;
}

TEST(BiasRulesTest, ElectronsAtTheDepletionEdgeOnTheWalkDownAndBack) {
  LessonPlay play;
  play.FormContact();
  for (const WalkRow& row : kWalk) {
    play.MoveBar(row.position);
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    EXPECT_EQ(play.model.BiasStep, row.position);
    EXPECT_EQ(play.model.PrevBiasStep, row.position);
    EXPECT_EQ(play.Electron(19).left, row.image23);
    EXPECT_EQ(play.Electron(20).left, row.image24);
    EXPECT_EQ(play.Electron(21).left, row.image25);
    for (int k = 1; k <= 24; ++k) {
      if (k < 19 || k > 21) {
        EXPECT_EQ(play.Electron(k).left, kContactLeft[k - 1]) << "electron " << k;
      }
    }
  }
}

TEST(BiasRulesTest, Image23StandsFifteenPixelsBeyondTheDepletionEdge) {
  for (const Image23Row& row : kImage23AtBias) {
    SCOPED_TRACE(::testing::Message() << "at bias step " << row.biasStep);
    LessonPlay play;
    play.FormContact();
    play.WalkTo(row.biasStep);
    EXPECT_EQ(play.Electron(19).left, row.left);
  }
}

TEST(BiasRulesTest, WhatIsShownAtEveryPosition) {
  LessonPlay play;
  play.FormContact();
  const Lesson& lesson = play.lesson;
  for (int position : EveryPosition()) {
    play.MoveBar(position);
    SCOPED_TRACE(::testing::Message() << "at position " << position);
    ASSERT_EQ(lesson.BarPosition, position);
    EXPECT_EQ(lesson.ReadOut, position);
    EXPECT_EQ(lesson.BiasChart, ExpectedChart(position));
    EXPECT_FALSE(lesson.ApartChart);
    EXPECT_EQ(lesson.ReversePolarity, position < 0) << "minus at the metal, plus at the semiconductor";
    EXPECT_EQ(lesson.ReversedBattery, position < 0);
    EXPECT_EQ(lesson.ForwardPolarity, position > 0) << "plus at the metal, minus at the semiconductor";
    EXPECT_EQ(lesson.ChargeSigns, position <= 2);
    EXPECT_EQ(lesson.CurrentStrips, position >= 3);
    EXPECT_EQ(lesson.Timer1On, position >= 3);
    if (position >= 3) {
      EXPECT_EQ(lesson.Timer1Interval, position == 3 ? 120 : 70);
    }
    EXPECT_FALSE(lesson.Timer2On);
    EXPECT_TRUE(lesson.BarEnabled);
    EXPECT_EQ(lesson.Phase(), LessonPhase::InContact);
  }
}

TEST(BiasRulesTest, DownFromThreeToTwoGathersEveryElectron) {
  LessonPlay play;
  play.FormContact();
  play.WalkTo(3);
  play.Flow(40);
  int drifted = 0;
  for (int k = 1; k <= 24; ++k) drifted += play.Electron(k).left != kContactLeft[k - 1];
  ASSERT_EQ(drifted, 24) << "the current should have moved every electron";
  play.MoveBar(2);
  play.ExpectEveryElectronAt(kContactLeft);
  EXPECT_FALSE(play.lesson.Timer1On);
  EXPECT_FALSE(play.lesson.CurrentStrips);
  EXPECT_TRUE(play.lesson.ChargeSigns);
}

TEST(BiasRulesTest, PrevBiasStepSurvivesStopAndTheNextStart) {
  LessonPlay play;
  play.FormContact();
  play.WalkTo(-7);
  play.Click();
  EXPECT_EQ(play.model.PrevBiasStep, -7);
  play.Click();
  for (int tick = 0; tick < 9; ++tick) play.Tick();
  EXPECT_EQ(play.model.PrevBiasStep, -7);
}

// Everything a change of the bias can touch, by name.
using LessonState = std::map<std::string, int>;

LessonState Capture(LessonPlay& play) {
  const Lesson& lesson = play.lesson;
  LessonState state = {
      {"BiasStep", play.model.BiasStep},
      {"PrevBiasStep", play.model.PrevBiasStep},
      {"BarPosition", lesson.BarPosition},
      {"ReadOut", lesson.ReadOut.value_or(99)},
      {"BiasChart", lesson.BiasChart},
      {"ApartChart", lesson.ApartChart},
      {"ReversePolarity", lesson.ReversePolarity},
      {"ForwardPolarity", lesson.ForwardPolarity},
      {"ReversedBattery", lesson.ReversedBattery},
      {"ChargeSigns", lesson.ChargeSigns},
      {"CurrentStrips", lesson.CurrentStrips},
      {"Timer1On", lesson.Timer1On},
      {"Timer1Interval", lesson.Timer1Interval.value_or(0)},
  };
  for (auto& [number, sprite] : play.host.sprites) {
    state["Image" + std::to_string(number) + " Left"] = sprite.left;
    state["Image" + std::to_string(number) + " Top"] = sprite.top;
  }
  return state;
}

// A lesson in contact, its bar walked from 0 to `position`, then `flowTicks`
// ticks of the current; every jump from there must leave what the walk
// leaves at the same target.
void ExpectEveryJumpEqualsTheWalk(int from, int flowTicks) {
  auto reach = [&](LessonPlay& play) {
    play.FormContact();
    play.WalkTo(from);
    play.Flow(flowTicks);
  };
  std::map<int, LessonState> walked;
  for (int direction : {-1, 1}) {
    LessonPlay play;
    reach(play);
    for (int to = from + direction; to >= kMin && to <= kMax; to += direction) {
      play.MoveBar(to);
      walked[to] = Capture(play);
    }
  }
  for (int to = kMin; to <= kMax; ++to) {
    if (to == from) continue;
    SCOPED_TRACE(::testing::Message() << "jump from " << from << " to " << to);
    LessonPlay play;
    reach(play);
    play.MoveBar(to);
    const LessonState jumped = Capture(play);
    for (const auto& [name, value] : walked.at(to)) EXPECT_EQ(jumped.at(name), value) << name;
  }
}

TEST(BiasRulesTest, EveryJumpEqualsTheWalk) {
  for (int from = kMin; from <= kMax; ++from) {
    // With the current flowing, also from electrons the drift has moved.
    const std::vector<int> flows = from >= 3 ? std::vector<int>{0, 1, 40, 75} : std::vector<int>{0};
    for (int flowTicks : flows) {
      SCOPED_TRACE(::testing::Message() << "from " << from << " after " << flowTicks << " ticks of the current");
      ExpectEveryJumpEqualsTheWalk(from, flowTicks);
    }
  }
}

TEST(BiasRulesTest, HomeFromADriftAtPlusFourTenthsThenEnd) {
  LessonPlay play;
  play.FormContact();
  play.WalkTo(4);
  play.Flow(30);
  for (int k = 1; k <= 24; ++k) ASSERT_NE(play.Electron(k).left, kContactLeft[k - 1]) << "electron " << k;

  play.MoveBar(kMin);
  const Lesson& lesson = play.lesson;
  EXPECT_TRUE(lesson.ReversedBattery);
  EXPECT_EQ(lesson.BiasChart, 38);
  EXPECT_FALSE(lesson.Timer1On);
  // Gathered at +0.2 V on the way, then pushed as the walk pushes them.
  auto lefts = kContactLeft;
  lefts[18] = 539;
  lefts[19] = 569;
  lefts[20] = 599;
  play.ExpectEveryElectronAt(lefts);

  play.MoveBar(kMax);
  EXPECT_FALSE(lesson.ReversedBattery) << "it went on the way through 0";
  EXPECT_TRUE(lesson.ForwardPolarity);
  EXPECT_TRUE(lesson.Timer1On);
  EXPECT_EQ(lesson.Timer1Interval, 70);
  play.ExpectEveryElectronAt(kContactLeft);
}

}  // namespace
}  // namespace tamsel::testing
