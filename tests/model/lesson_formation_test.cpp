// START, the ten ticks of the contact formation, and STOP from either state,
// played on the model alone.
#include <functional>
#include <utility>
#include <vector>

#include "lesson_play.h"

namespace tamsel::testing {
namespace {

using namespace lesson_tables;

// The lesson after tick `row.tick` of a formation that started with every
// electron at its home place.
void ExpectTick(LessonPlay& play, const TickRow& row) {
  SCOPED_TRACE(::testing::Message() << "after tick " << row.tick);
  const Lesson& lesson = play.lesson;
  const bool last = row.tick == 10;
  EXPECT_EQ(play.Electron(18).left, row.image22);
  EXPECT_EQ(play.Electron(17).left, row.image21);
  EXPECT_EQ(play.model.BiasStep, row.biasStep);
  EXPECT_EQ(play.model.ContactState, 1);
  EXPECT_EQ(lesson.ChargeSigns, row.chargeSigns);
  EXPECT_EQ(lesson.Button1, Button1Reads::Stop);
  EXPECT_EQ(lesson.Phase(), last ? LessonPhase::InContact : LessonPhase::Forming);
  EXPECT_EQ(lesson.Timer2On, !last);
  EXPECT_EQ(lesson.BarEnabled, last);
  EXPECT_EQ(lesson.ApartChart, !last);
  EXPECT_EQ(lesson.BiasChart, last ? 33 : 0);
  EXPECT_FALSE(lesson.Timer1On);

  if (last) {
    play.ExpectEveryElectronAt(kFormedLeft);
    return;
  }
  // Electrons 1..12 and 24 never move.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24}) {
    EXPECT_EQ(play.Electron(k).left, kHomeLeft[k - 1]) << "electron " << k;
  }
  for (int i = 0; i < 5; ++i) {
    const int k = 19 + i;
    EXPECT_EQ(play.Electron(k).left, kHomeLeft[k - 1] - kStepOf19To23[i] * row.tick) << "electron " << k;
  }
  for (int i = 0; i < 4; ++i) {
    const int k = 13 + i;
    EXPECT_EQ(play.Electron(k).left, row.tick >= 4 ? kRoomFor17And18[i] : kHomeLeft[k - 1]) << "electron " << k;
  }
}

void ExpectApart(LessonPlay& play) {
  const Lesson& lesson = play.lesson;
  EXPECT_EQ(lesson.Button1, Button1Reads::Start);
  EXPECT_EQ(lesson.Phase(), LessonPhase::Apart);
  EXPECT_FALSE(lesson.Timer1On);
  EXPECT_FALSE(lesson.Timer2On);
  EXPECT_EQ(play.model.ContactState, 0);
  EXPECT_EQ(play.model.BiasStep, 3);
  EXPECT_FALSE(lesson.BarEnabled);
  EXPECT_FALSE(lesson.ReadOut.has_value()) << "the read-out of the materials apart";
  EXPECT_FALSE(lesson.ReversePolarity);
  EXPECT_FALSE(lesson.ForwardPolarity);
  EXPECT_FALSE(lesson.ChargeSigns);
  EXPECT_TRUE(lesson.ApartChart);
  EXPECT_EQ(lesson.BiasChart, 0);
  play.ExpectEveryElectronAt(kHomeLeft);
  // Apart, the heights are the three fixed ones.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(play.Electron(k).top, kHomeLeft[k - 1] < 420 ? 132 : 62) << k;
  for (const IonRow& ion : kIons) EXPECT_EQ(play.Image(ion.image).top, 110) << "Image" << ion.image;
}

TEST(FormationRulesTest, StartChangesOnlyTheButtonTheContactStateAndTimer2) {
  LessonPlay play;
  play.Click();
  const Lesson& lesson = play.lesson;
  EXPECT_EQ(lesson.Button1, Button1Reads::Stop);
  EXPECT_EQ(lesson.Phase(), LessonPhase::Forming);
  EXPECT_EQ(play.model.ContactState, 1);
  EXPECT_TRUE(lesson.Timer2On);
  EXPECT_EQ(play.model.BiasStep, 3);
  EXPECT_FALSE(lesson.BarEnabled);
  EXPECT_EQ(lesson.BarPosition, 0);
  EXPECT_FALSE(lesson.ReadOut.has_value());
  EXPECT_TRUE(lesson.ApartChart);
  EXPECT_FALSE(lesson.ChargeSigns);
  play.ExpectEveryElectronAt(kHomeLeft);
  // In contact at stage 3 the bands are still flat: the semiconductor's
  // electrons ride the conduction edge at 62, the metal's stay at 132.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(play.Electron(k).top, kHomeLeft[k - 1] < 410 ? 132 : 62) << k;
}

TEST(FormationRulesTest, TimelineTickByTick) {
  LessonPlay play;
  play.Click();
  for (const TickRow& row : kTimeline) {
    play.Tick();
    ExpectTick(play, row);
  }
  EXPECT_EQ(play.host.barMoves, 0) << "the bar stood at 0 already";
  EXPECT_FALSE(play.lesson.ReadOut.has_value()) << "so the read-out keeps the text of the materials apart";
}

TEST(FormationRulesTest, TheStageIsReadFromWhereElectrons18And17Stand) {
  struct Row {
    const char* name;
    int image22;  // put there before the first tick
    int image21;
    int biasStep;  // after the tick
    bool ended;
    int image17;  // electron 13 after the tick
  };
  const Row rows[] = {
      {"electron 18 already past 470", 475, 447, 2, false, 291},
      {"electron 18 already past 430", 435, 447, 1, false, 291},
      {"electron 18 one step from the metal", 412, 447, 0, true, 275},
      {"electron 18 beyond the metal: no end", 405, 447, 1, false, 291},
      {"electron 17 one step from making room", 502, 417, 3, false, 283},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LessonPlay play;
    play.Click();
    play.Electron(18).left = row.image22;
    play.Electron(17).left = row.image21;
    play.Tick();
    EXPECT_EQ(play.model.BiasStep, row.biasStep);
    EXPECT_EQ(play.lesson.Timer2On, !row.ended);
    EXPECT_EQ(play.lesson.BarEnabled, row.ended);
    EXPECT_EQ(play.Electron(13).left, row.image17);
  }
}

TEST(FormationRulesTest, WhatButton1ReadsDecidesNotTheContactState) {
  LessonPlay play;
  play.model.ContactState = 1;  // the button still reads START
  play.Click();
  EXPECT_EQ(play.lesson.Button1, Button1Reads::Stop);
  EXPECT_TRUE(play.lesson.Timer2On);
  play.model.ContactState = 0;  // and now STOP
  play.Click();
  EXPECT_EQ(play.lesson.Button1, Button1Reads::Start);
  EXPECT_FALSE(play.lesson.Timer2On);
}

TEST(FormationRulesTest, StopDuringTheFormationOrInContactReturnsToApart) {
  for (int ticks : {6, 10}) {
    SCOPED_TRACE(::testing::Message() << "STOP after tick " << ticks);
    LessonPlay play;
    play.Click();
    for (int i = 0; i < ticks; ++i) play.Tick();
    ASSERT_TRUE(play.lesson.ChargeSigns);
    play.Click();
    ExpectApart(play);
  }
}

TEST(FormationRulesTest, StartAgainReplaysTheFormationFromTheFirstTick) {
  for (int stopAfter : {6, 10}) {
    SCOPED_TRACE(::testing::Message() << "STOP after tick " << stopAfter);
    LessonPlay play;
    play.Click();
    for (int i = 0; i < stopAfter; ++i) play.Tick();
    play.Click();
    play.Click();
    EXPECT_TRUE(play.lesson.Timer2On);
    for (const TickRow& row : kTimeline) {
      play.Tick();
      ExpectTick(play, row);
    }
  }
}

TEST(FormationRulesTest, StopLeavesTheBarTheCurrentAndTheBatteryAlone) {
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
    LessonPlay play;
    play.FormContact();
    play.WalkTo(row.position);
    play.Flow(row.flowTicks);
    const int flowPhase = play.model.FlowPhase;
    std::vector<std::pair<int, int>> strips;
    for (const StripRow& strip : kStrips) strips.emplace_back(play.Image(strip.image).left, play.Image(strip.image).top);

    play.Click();

    const Lesson& lesson = play.lesson;
    EXPECT_EQ(lesson.BarPosition, row.position);
    EXPECT_EQ(play.model.PrevBiasStep, row.position);
    EXPECT_EQ(play.model.FlowPhase, flowPhase);
    EXPECT_EQ(lesson.ReversedBattery, row.position < 0);
    EXPECT_EQ(lesson.CurrentStrips, row.position >= 3);
    for (std::size_t i = 0; i < std::size(kStrips); ++i) {
      EXPECT_EQ(play.Image(kStrips[i].image).left, strips[i].first) << "Image" << kStrips[i].image;
      EXPECT_EQ(play.Image(kStrips[i].image).top, strips[i].second) << "Image" << kStrips[i].image;
    }
    for (const IonRow& ion : kIons) EXPECT_EQ(play.Image(ion.image).left, ion.left) << "Image" << ion.image;
    ExpectApart(play);
  }
}

TEST(FormationRulesTest, StartAfterStopAtABiasResetsTheBarOnceInsideTheLastTick) {
  struct Row {
    const char* name;
    int position;
  };
  for (const Row row : {Row{"at -0.5 V", -5}, Row{"at +0.4 V", 4}}) {
    SCOPED_TRACE(row.name);
    LessonPlay play;
    const Lesson& lesson = play.lesson;
    play.FormContact();
    play.WalkTo(row.position);
    if (row.position >= 3) play.Flow(20);
    play.Click();

    // The bar's change finds the formation ended but the bar still disabled
    // and the chart of the materials apart still shown.
    struct Seen {
      bool timer2On, barEnabled, apartChart;
      int position, prevBiasStep;
    } seen{};
    play.host.OnBarMoved = [&] {
      seen = {lesson.Timer2On, lesson.BarEnabled, lesson.ApartChart, lesson.BarPosition, play.model.PrevBiasStep};
    };
    play.Click();
    for (int tick = 1; tick <= 9; ++tick) {
      play.Tick();
      SCOPED_TRACE(::testing::Message() << "after tick " << tick);
      EXPECT_EQ(play.host.barMoves, 0);
      EXPECT_EQ(lesson.BarPosition, row.position);
      EXPECT_EQ(lesson.ReversedBattery, row.position < 0);
      EXPECT_EQ(lesson.CurrentStrips, row.position >= 3);
      EXPECT_FALSE(lesson.Timer1On);
    }
    play.Tick();
    EXPECT_EQ(play.host.barMoves, 1);
    EXPECT_FALSE(seen.timer2On);
    EXPECT_FALSE(seen.barEnabled);
    EXPECT_TRUE(seen.apartChart);
    EXPECT_EQ(seen.position, 0);
    EXPECT_EQ(seen.prevBiasStep, row.position) << "PrevBiasStep survives STOP";

    EXPECT_EQ(lesson.BarPosition, 0);
    EXPECT_EQ(play.model.PrevBiasStep, 0);
    EXPECT_EQ(lesson.ReadOut, 0);
    EXPECT_FALSE(lesson.ReversedBattery);
    EXPECT_FALSE(lesson.CurrentStrips);
    EXPECT_FALSE(lesson.Timer1On);
    ExpectTick(play, kTimeline[9]);
  }
}

TEST(FormationRulesTest, StartWithTheBarAtZeroRunsNoBarChange) {
  const std::vector<std::pair<const char*, std::function<void(LessonPlay&)>>> rows = {
      {"first START", [](LessonPlay&) {}},
      {"START after STOP at 0 V",
       [](LessonPlay& play) {
         play.FormContact();
         play.WalkTo(-3);
         play.WalkTo(0);
         play.Click();
       }},
  };
  for (const auto& [name, before] : rows) {
    SCOPED_TRACE(name);
    LessonPlay play;
    before(play);
    const auto readOut = play.lesson.ReadOut;
    const int prevBiasStep = play.model.PrevBiasStep;
    play.FormContact();
    EXPECT_EQ(play.host.barMoves, 0);
    EXPECT_EQ(play.lesson.ReadOut, readOut);
    EXPECT_EQ(play.model.PrevBiasStep, prevBiasStep);
    EXPECT_TRUE(play.lesson.BarEnabled);
  }
}

}  // namespace
}  // namespace tamsel::testing
