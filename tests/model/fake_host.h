#pragma once

#include <functional>
#include <map>

#include "lesson_tables.h"
#include "model/lesson.h"
#include "model/model.h"

namespace tamsel::testing {

struct FakeSprite : Sprite {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t Left() const override { return left; }
  void SetLeft(std::int32_t value) override { left = value; }
  void SetTop(std::int32_t value) override { top = value; }
};

// The window as the model sees it: sprites and current strips at the
// layout's Lefts (made-up Tops for the particles, which the placement sets),
// PaintBox1 at the layout's 833 x 321 unless a test changes it, and a scroll
// bar that runs the lesson's change at once when the lesson moves it.
class FakeHost : public LessonHost {
 public:
  FakeHost() {
    for (int k = 1; k <= 24; ++k) Place(k + 4, lesson_tables::kHomeLeft[static_cast<std::size_t>(k - 1)], 136);
    for (const auto& ion : lesson_tables::kIons) Place(ion.image, ion.left, 168);
    for (const auto& strip : lesson_tables::kStrips) {
      if (strip.movesLeft) {
        Place(strip.image, strip.laidOut, strip.fixed);
      } else {
        Place(strip.image, strip.fixed, strip.laidOut);
      }
    }
  }

  Sprite& SpriteImage(int number) override { return sprites.at(number); }
  std::int32_t PaintBox1Width() const override { return width; }
  std::int32_t PaintBox1Height() const override { return height; }
  void BarMoved() override {
    ++barMoves;
    if (OnBarMoved) OnBarMoved();
    if (lesson) lesson->ScrollBar1Change(lesson->BarPosition);
  }

  void Place(int image, std::int32_t left, std::int32_t top) {
    sprites[image].left = left;
    sprites[image].top = top;
  }

  std::map<int, FakeSprite> sprites;
  std::int32_t width = 833;
  std::int32_t height = 321;
  Lesson* lesson = nullptr;
  int barMoves = 0;
  // Called as the bar moves, before its change runs: to look at the lesson
  // as the change finds it.
  std::function<void()> OnBarMoved;
};

}  // namespace tamsel::testing
