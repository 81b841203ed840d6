#include "assets/monotone_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tamsel::assets {

MonotoneCurve::MonotoneCurve(std::vector<Knot> knots)
    : knots_(std::move(knots)), slopes_(knots_.size(), 0.0) {
  const std::size_t n = knots_.size();
  if (n < 2) {
    return;
  }
  std::vector<double> secants(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    secants[i] =
        (knots_[i + 1].y - knots_[i].y) / (knots_[i + 1].x - knots_[i].x);
  }
  slopes_.front() = secants.front();
  slopes_.back() = secants.back();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    // A knot between a rise and a fall, or beside a flat stretch, is a turning
    // point or a shoulder: the curve must be level there.
    slopes_[i] = secants[i - 1] * secants[i] <= 0.0
                     ? 0.0
                     : (secants[i - 1] + secants[i]) / 2.0;
  }
  // Limit the slopes so that no piece overshoots its end knots.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (secants[i] == 0.0) {
      slopes_[i] = 0.0;
      slopes_[i + 1] = 0.0;
      continue;
    }
    const double a = slopes_[i] / secants[i];
    const double b = slopes_[i + 1] / secants[i];
    const double length = std::hypot(a, b);
    if (length > 3.0) {
      const double scale = 3.0 / length;
      slopes_[i] = scale * a * secants[i];
      slopes_[i + 1] = scale * b * secants[i];
    }
  }
}

double MonotoneCurve::operator()(double x) const {
  if (knots_.empty()) {
    return 0.0;
  }
  if (x <= knots_.front().x) {
    return knots_.front().y;
  }
  if (x >= knots_.back().x) {
    return knots_.back().y;
  }
  const auto after = std::upper_bound(
      knots_.begin(), knots_.end(), x,
      [](double value, const Knot& knot) { return value < knot.x; });
  const std::size_t i = static_cast<std::size_t>(after - knots_.begin()) - 1;
  const Knot& left = knots_[i];
  const Knot& right = knots_[i + 1];
  const double h = right.x - left.x;
  const double t = (x - left.x) / h;
  const double t2 = t * t;
  const double t3 = t2 * t;
  // Cubic Hermite basis.
  return (2 * t3 - 3 * t2 + 1) * left.y + (t3 - 2 * t2 + t) * h * slopes_[i] +
         (-2 * t3 + 3 * t2) * right.y + (t3 - t2) * h * slopes_[i + 1];
}

}  // namespace tamsel::assets
