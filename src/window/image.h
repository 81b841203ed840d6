#pragma once

#include "controls/image.h"
#include "model/sprite.h"

namespace tamsel::window {

// A picture control of this window. The model moves the particle sprites
// through the Sprite interface: their Left and Top are its coordinates.
class Image final : public controls::Image, public Sprite {
 public:
  using controls::Image::Image;

  std::int32_t Left() const override { return controls::Image::Left(); }
  void SetLeft(std::int32_t left) override { controls::Image::SetLeft(left); }
  void SetTop(std::int32_t top) override { controls::Image::SetTop(top); }
};

}  // namespace tamsel::window
