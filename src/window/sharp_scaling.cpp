#include "window/sharp_scaling.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tamsel::window {

namespace {

// a and b mixed, b with `weight` out of 256, each channel rounded.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, unsigned weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue = ((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight + 0x800080u) >> 8;
  const std::uint32_t green = ((a & 0x00ff00u) * keep + (b & 0x00ff00u) * weight + 0x008000u) >> 8;
  return 0xff000000u | (redBlue & 0xff00ffu) | (green & 0x00ff00u);
}

}  // namespace

SharpScaling::SharpScaling(QSize source, QSize target)
    : source_(source),
      target_(target),
      columns_(Taps(source.width(), target.width())),
      rows_(Taps(source.height(), target.height())) {}

// Pixel p of the source covers [p, p + 1). Repeated k times it covers
// [kp, kp + k) of the enlarged picture, whose pixel centres the smooth
// reduction to `target` then samples: target pixel x has its centre at
// (x + 0.5) * k * source / target in the enlarged picture, between the
// centres of its pixels floor(u) and floor(u) + 1 with u that minus 0.5.
// Integer arithmetic keeps whole factors exact.
std::vector<SharpScaling::Tap> SharpScaling::Taps(int source, int target) {
  const std::int64_t k = std::max<std::int64_t>(1, (target + source - 1) / source);
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(target);
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(0, target)));
  for (int x = 0; x < target; ++x) {
    const std::int64_t numerator = (2 * x + 1) * source * k - target;
    const std::int64_t p = numerator / denominator;
    const std::int64_t rest = numerator % denominator;
    unsigned weight = static_cast<unsigned>((rest * 256 + denominator / 2) / denominator);
    int first = static_cast<int>(std::min<std::int64_t>(p / k, source - 1));
    int second = static_cast<int>(std::min<std::int64_t>((p + 1) / k, source - 1));
    if (weight == 256) first = second;
    if (first == second) weight = 0;
    taps[static_cast<std::size_t>(x)] = Tap{first, weight == 0 ? first : second, weight};
  }
  return taps;
}

QRect SharpScaling::TargetOf(const QRect& box) const {
  const auto span = [](const std::vector<Tap>& taps, int low, int high) {
    // The taps go up monotonically: the first that reaches `low` with its
    // second pixel, the last that starts at or before `high`.
    const auto begin =
        std::partition_point(taps.begin(), taps.end(), [low](const Tap& t) { return t.second < low; });
    const auto end =
        std::partition_point(taps.begin(), taps.end(), [high](const Tap& t) { return t.first <= high; });
    return std::pair<int, int>(static_cast<int>(begin - taps.begin()),
                               static_cast<int>(end - taps.begin()) - 1);
  };
  const QRect clipped = box & QRect(QPoint(0, 0), source_);
  if (clipped.isEmpty()) return {};
  const auto [left, right] = span(columns_, clipped.left(), clipped.right());
  const auto [top, bottom] = span(rows_, clipped.top(), clipped.bottom());
  if (left > right || top > bottom) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect SharpScaling::SourceOf(const QRect& box) const {
  const QRect clipped = box & QRect(QPoint(0, 0), target_);
  if (clipped.isEmpty()) return {};
  const auto column = [this](int x) { return columns_[static_cast<std::size_t>(x)]; };
  const auto row = [this](int y) { return rows_[static_cast<std::size_t>(y)]; };
  return QRect(QPoint(column(clipped.left()).first, row(clipped.top()).first),
               QPoint(column(clipped.right()).second, row(clipped.bottom()).second));
}

// Each source row needed is first scaled across into a line of the box's
// width; a row of the result is then a copy of such a line, or two of them
// mixed. Source rows come in order, so two lines are enough.
void SharpScaling::Scale(const QImage& source, const QRect& box, QImage& out) const {
  const QRect clipped = box & QRect(QPoint(0, 0), target_);
  if (clipped.isEmpty()) return;
  const std::size_t width = static_cast<std::size_t>(clipped.width());
  const Tap* columns = columns_.data() + clipped.left();
  if (lines_[0].size() < width) {
    lines_[0].resize(width);
    lines_[1].resize(width);
  }
  int lineRow[2] = {-1, -1};
  const auto across = [&](int row) -> const std::uint32_t* {
    for (int i : {0, 1}) {
      if (lineRow[i] == row) return lines_[i].data();
    }
    // Replace the line of the lower row: the rows still to come are higher.
    const int i = lineRow[0] < lineRow[1] ? 0 : 1;
    lineRow[i] = row;
    std::uint32_t* line = lines_[i].data();
    const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(row));
    for (std::size_t x = 0; x < width; ++x) {
      const Tap& column = columns[x];
      line[x] = column.weight == 0 ? from[column.first]
                                   : Mix(from[column.first], from[column.second], column.weight);
    }
    return line;
  };
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const Tap& row = rows_[static_cast<std::size_t>(y)];
    auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(y - box.top())) + (clipped.left() - box.left());
    const std::uint32_t* upper = across(row.first);
    if (row.weight == 0) {
      std::memcpy(to, upper, width * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* lower = across(row.second);
    for (std::size_t x = 0; x < width; ++x) to[x] = Mix(upper[x], lower[x], row.weight);
  }
}

}  // namespace tamsel::window
