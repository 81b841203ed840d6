#pragma once

#include <gtest/gtest.h>

#include "fake_host.h"
#include "lesson_tables.h"
#include "model/lesson.h"

namespace tamsel::testing {

// A lesson as the window starts it, with no window: the model initialised,
// the bands computed and the carriers placed; the handlers are called as the
// window's events would call them.
class LessonPlay {
 public:
  LessonPlay() {
    host.lesson = &lesson;
    model.InitModel();
    model.ComputeBands();
    model.PlaceCarriers();
  }
  LessonPlay(const LessonPlay&) = delete;
  LessonPlay& operator=(const LessonPlay&) = delete;

  void Click() { lesson.Button1Click(); }
  void Tick() { lesson.Timer2Timer(); }
  void Flow(int ticks = 1) {
    for (int tick = 0; tick < ticks; ++tick) lesson.Timer1Timer();
  }
  // START, then the ten ticks of the formation.
  void FormContact() {
    Click();
    for (int tick = 0; tick < 10; ++tick) Tick();
  }
  // The user moves the bar: a disabled bar refuses, and a position it has
  // already runs no change.
  void MoveBar(int position) {
    if (lesson.BarEnabled && position != lesson.BarPosition) lesson.ScrollBar1Change(position);
  }
  // One position at a time, as the arrow keys move it.
  void WalkTo(int position) {
    ASSERT_TRUE(lesson.BarEnabled) << "the bar is disabled";
    while (lesson.BarPosition != position) MoveBar(lesson.BarPosition + (position > lesson.BarPosition ? 1 : -1));
  }

  FakeSprite& Image(int number) { return host.sprites.at(number); }
  FakeSprite& Electron(int k) { return Image(k + 4); }
  void ExpectEveryElectronAt(const std::array<int, 24>& lefts) {
    for (int k = 1; k <= 24; ++k) {
      EXPECT_EQ(Electron(k).left, lefts[static_cast<std::size_t>(k - 1)]) << "electron " << k;
    }
  }

  FakeHost host;
  Model model{host};
  Lesson lesson{model, host};
};

}  // namespace tamsel::testing
