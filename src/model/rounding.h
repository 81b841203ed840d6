#pragma once

#include <cmath>
#include <cstdint>

namespace tamsel {

// Rounds to the nearest integer with halves going to the even one, as the
// program was designed to round. std::round sends halves away from zero; the
// two differ only on exact halves, and none of this layout's figures is one
// that tells them apart (41.5 gives 42 either way), so the difference is
// tested on its own.
inline std::int32_t RoundHalfEven(double v) {
  double whole = std::floor(v);
  const double fraction = v - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
    whole += 1.0;
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace tamsel
