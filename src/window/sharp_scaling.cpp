#include "window/sharp_scaling.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "window/pixel_rows.h"

namespace tamsel::window {

SharpScaling::SharpScaling(QSize source, QSize target)
    : source_(source),
      target_(target),
      columns_(Taps(source.width(), target.width())),
      rows_(Taps(source.height(), target.height())),
      columnReaches_(Reaches(columns_, source.width())),
      rowReaches_(Reaches(rows_, source.height())) {
  for (const Tap& column : columns_) {
    columnFirst_.push_back(static_cast<std::uint32_t>(column.first));
    mixedColumns_.Add(static_cast<std::uint32_t>(column.first), static_cast<std::uint32_t>(column.second),
                      column.weight);
    wholeColumns_ = wholeColumns_ && column.weight == 0;
  }
}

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

// For every source pixel along an axis, the result's first pixel that has
// it as its second pixel or later, and the last that starts at it or
// earlier: the taps go up monotonically.
std::vector<SharpScaling::Reach> SharpScaling::Reaches(const std::vector<Tap>& taps, int source) {
  std::vector<Reach> reaches(static_cast<std::size_t>(std::max(0, source)));
  const auto count = static_cast<int>(taps.size());
  int begin = 0;
  int end = 0;
  for (int p = 0; p < source; ++p) {
    while (begin < count && taps[static_cast<std::size_t>(begin)].second < p) ++begin;
    while (end < count && taps[static_cast<std::size_t>(end)].first <= p) ++end;
    reaches[static_cast<std::size_t>(p)] = Reach{begin, end - 1};
  }
  return reaches;
}

QRect SharpScaling::TargetOf(const QRect& box) const {
  const QRect clipped = box & QRect(QPoint(0, 0), source_);
  if (clipped.isEmpty()) return {};
  const auto at = [](const std::vector<Reach>& reaches, int p) { return reaches[static_cast<std::size_t>(p)]; };
  const int left = at(columnReaches_, clipped.left()).first;
  const int right = at(columnReaches_, clipped.right()).last;
  const int top = at(rowReaches_, clipped.top()).first;
  const int bottom = at(rowReaches_, clipped.bottom()).last;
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

void SharpScaling::Across(const std::uint32_t* from, int left, int width, std::uint32_t* line) const {
  const auto n = static_cast<std::size_t>(width);
  const auto at = static_cast<std::size_t>(left);
  if (wholeColumns_) {
    Gather(from, columnFirst_.data() + at, line, n);
    return;
  }
  GatherMix(from, mixedColumns_, at, line, n);
}

void SharpScaling::Down(int y, const std::uint32_t* upper, const std::uint32_t* lower, int width,
                        std::uint32_t* out) const {
  const Tap& row = rows_[static_cast<std::size_t>(y)];
  const auto n = static_cast<std::size_t>(width);
  if (row.weight == 0) {
    std::memcpy(out, upper, n * sizeof(std::uint32_t));
    return;
  }
  MixRows(upper, lower, static_cast<std::uint16_t>(row.weight), out, n);
}

// Each source row needed is first scaled across into a line of the box's
// width; a row of the result is then a copy of such a line, or two of them
// mixed. Source rows come in order, so two lines are enough.
void SharpScaling::Scale(const QImage& source, const QRect& box, QImage& out) const {
  const QRect clipped = box & QRect(QPoint(0, 0), target_);
  if (clipped.isEmpty()) return;
  const int width = clipped.width();
  if (lines_[0].size() < static_cast<std::size_t>(width)) {
    for (auto& line : lines_) line.resize(static_cast<std::size_t>(width));
  }
  int lineRow[2] = {-1, -1};
  const auto across = [&](int row) -> const std::uint32_t* {
    for (int i : {0, 1}) {
      if (lineRow[i] == row) return lines_[static_cast<std::size_t>(i)].data();
    }
    // Replace the line of the lower row: the rows still to come are higher.
    const int i = lineRow[0] < lineRow[1] ? 0 : 1;
    lineRow[i] = row;
    std::uint32_t* line = lines_[static_cast<std::size_t>(i)].data();
    Across(reinterpret_cast<const std::uint32_t*>(source.constScanLine(row)), clipped.left(), width, line);
    return line;
  };
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const auto [upper, lower] = RowSources(y);
    auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(y - box.top())) + (clipped.left() - box.left());
    const std::uint32_t* upperLine = across(upper);
    Down(y, upperLine, lower == upper ? upperLine : across(lower), width, to);
  }
}

}  // namespace tamsel::window
