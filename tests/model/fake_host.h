#pragma once

#include <map>

#include "model/model.h"

namespace tamsel::testing {

struct FakeSprite : Sprite {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t Left() const override { return left; }
  void SetLeft(std::int32_t value) override { left = value; }
  void SetTop(std::int32_t value) override { top = value; }
};

// The window as the model sees it: sprites at the layout's Lefts and Tops, and
// PaintBox1 at the layout's 833 x 321 unless a test changes it.
class FakeHost : public ModelHost {
 public:
  FakeHost() {
    const int electronLefts[24] = {23,  42,  61,  88,  107, 126, 145, 172, 191, 210, 237, 256,
                                   291, 326, 361, 396, 447, 502, 545, 594, 629, 678, 738, 792};
    for (int k = 0; k < 24; ++k) Place(k + 5, electronLefts[k], 136);
    const std::pair<int, int> ions[8] = {{46, 431}, {31, 479}, {40, 527}, {41, 575},
                                         {42, 671}, {43, 623}, {44, 735}, {45, 791}};
    for (auto [image, left] : ions) Place(image, left, 168);
  }

  Sprite& SpriteImage(int number) override { return sprites.at(number); }
  std::int32_t PaintBox1Width() const override { return width; }
  std::int32_t PaintBox1Height() const override { return height; }

  void Place(int image, std::int32_t left, std::int32_t top) {
    sprites[image].left = left;
    sprites[image].top = top;
  }

  std::map<int, FakeSprite> sprites;
  std::int32_t width = 833;
  std::int32_t height = 321;
};

}  // namespace tamsel::testing
