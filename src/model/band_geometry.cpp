#include <cmath>

#include "model/bending.h"
#include "model/model.h"
#include "model/rounding.h"

namespace tamsel {

void Model::ComputeBands() {
  const std::int32_t width = host_.PaintBox1Width();
  const std::int32_t height = host_.PaintBox1Height();
  HalfWidth = (width - 2) / 2;
  HalfHeight = (height - 2) / 2;
  Origin = {width / 2, 140};

  // t accumulates 0.6 in a double on purpose: after 25 steps it lies just
  // below 15 and after 35 just above 21, so points 25 and 35 of each run
  // round to x 207 and 291, where 0.6 * i would give 208 and 290.
  double t = 0.0;
  for (int i = 0; i < kRunLength; ++i) {
    BandPoints[kProfile + i] = {RoundHalfEven(HalfWidth * t / 30),
                                RoundHalfEven(Bending(std::atan(t), BiasStep, HalfHeight))};
    t += 0.6;
  }

  for (int i = 0; i < kRunLength; ++i) {
    const Point profile = BandPoints[kProfile + i];
    BandPoints[kConductionEdge + i] = {profile.x + Origin.x, Origin.y - profile.y - 70};
  }
  for (int i = 0; i < kRunLength; ++i) {
    const Point profile = BandPoints[kProfile + i];
    BandPoints[kValenceEdge + i] = {profile.x + Origin.x, Origin.y - profile.y + 30};
  }

  const std::int32_t drop = Origin.y - (BandPoints[kLastConductionPoint].y + 30);
  t = 0.0;
  for (int i = 0; i < kRunLength; ++i) {
    BandPoints[kFermiCurve + i] = {RoundHalfEven(HalfWidth * t / 30) + Origin.x,
                                   Origin.y - RoundHalfEven(FermiFall(std::atan(t), drop))};
    t += 0.6;
  }
}

std::int32_t Model::DepletionEdge(std::int32_t b) const {
  const std::int32_t factor = 5 * (b - 4);
  return RoundHalfEven(Origin.x - (std::sqrt(static_cast<double>(b + 33)) * factor / 4));
}

}  // namespace tamsel
