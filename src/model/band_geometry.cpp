#include <cmath>
#include <cstdlib>

#include "model/model.h"
#include "model/rounding.h"

namespace tamsel {

namespace {

// The band bending at abscissa t (0..30 across the semiconductor), in pixels,
// positive upwards. Forward bias of 0.4 V uses its own, gentler scale.
double Bending(double t, std::int32_t biasStep, std::int32_t halfHeight) {
  if (biasStep < 4) {
    const std::int32_t n = std::abs(biasStep - 5);
    const double s = std::sqrt(static_cast<double>(n));
    return std::atan(t) * (biasStep - 3) * halfHeight * s / n / 8;
  }
  return std::atan(t) * (biasStep - 3) * halfHeight / 20;
}

}  // namespace

void Model::ComputeBands() {
  const std::int32_t width = host_.PaintBox1Width();
  const std::int32_t height = host_.PaintBox1Height();
  HalfWidth = (width - 2) / 2;
  HalfHeight = (height - 2) / 2;
  Origin = {width / 2, 140};

  // t accumulates 0.6 in a double on purpose: t15 and t25 lie just below
  // 9 and 15, which decides where several points round to.
  double t = 0.0;
  for (int i = 0; i < kRunLength; ++i) {
    BandPoints[kProfile + i] = {RoundHalfEven(HalfWidth * t / 30),
                                RoundHalfEven(Bending(t, BiasStep, HalfHeight))};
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
                                   Origin.y - RoundHalfEven(std::atan(t) * drop / 1.5)};
    t += 0.6;
  }
}

std::int32_t Model::DepletionEdge(std::int32_t b) const {
  const std::int32_t factor = 5 * (b - 4);
  return RoundHalfEven(Origin.x - (std::sqrt(static_cast<double>(b + 33)) * factor / 4));
}

}  // namespace tamsel
