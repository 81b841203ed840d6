#pragma once

#include <cstdint>

namespace tamsel {

// What the model needs of a particle sprite: its position in Panel2.
class Sprite {
 public:
  virtual ~Sprite() = default;
  virtual std::int32_t Left() const = 0;
  virtual void SetLeft(std::int32_t left) = 0;
  virtual void SetTop(std::int32_t top) = 0;
};

// What the model needs of the main window: the sprites by their image number
// (Image5 is 5) and the size of PaintBox1.
class ModelHost {
 public:
  virtual ~ModelHost() = default;
  virtual Sprite& SpriteImage(int number) = 0;
  virtual std::int32_t PaintBox1Width() const = 0;
  virtual std::int32_t PaintBox1Height() const = 0;
};

}  // namespace tamsel
