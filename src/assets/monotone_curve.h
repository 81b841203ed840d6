#pragma once

#include <vector>

namespace tamsel::assets {

struct Knot {
  double x;
  double y;
};

// A smooth curve through the knots that never turns back between them
// (Fritsch-Carlson monotone cubic interpolation): where the knots fall, the
// curve falls all the way, with no overshoot past a knot. The knots must have
// increasing x; outside them the curve holds the end values.
class MonotoneCurve {
 public:
  explicit MonotoneCurve(std::vector<Knot> knots);

  double operator()(double x) const;

 private:
  std::vector<Knot> knots_;
  std::vector<double> slopes_;  // the curve's slope at each knot
};

}  // namespace tamsel::assets
