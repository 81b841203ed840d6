#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tamsel {

// How far the bands bend, in pixels upwards, at a point of the semiconductor
// whose scaled distance from the junction has the arctangent `angle`. The
// band curves and the electrons riding on them both use it, so that an
// electron sits exactly on its curve. Forward bias of 0.4 V uses its own,
// gentler scale.
inline double Bending(double angle, std::int32_t biasStep, std::int32_t halfHeight) {
  if (biasStep < 4) {
    const std::int32_t n = std::abs(biasStep - 5);
    const double s = std::sqrt(static_cast<double>(n));
    return angle * (biasStep - 3) * halfHeight * s / n / 8;
  }
  return angle * (biasStep - 3) * halfHeight / 20;
}

// How far the semiconductor's Fermi level lies below its value at the
// junction, in pixels, for the same `angle`; `drop` is its whole fall.
inline double FermiFall(double angle, std::int32_t drop) { return angle * drop / 1.5; }

}  // namespace tamsel
