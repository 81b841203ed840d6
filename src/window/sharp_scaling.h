#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "window/pixel_rows.h"

class QImage;

namespace tamsel::window {

// Scales a picture made of whole pixels to any size and keeps it crisp: the
// result is that of repeating every pixel to the next whole factor and then
// shrinking that picture smoothly to the size asked for ("sharp bilinear").
// At a whole factor n every pixel becomes an n x n block. At any other factor
// a pixel becomes a block of its own colour whose edge is shared with the
// neighbouring pixel over at most one pixel of the result, so that lines of
// one width keep one width wherever they lie and no edge blurs. Below 1 it
// is a plain smooth reduction.
class SharpScaling {
 public:
  SharpScaling(QSize source, QSize target);

  QSize Source() const { return source_; }
  QSize Target() const { return target_; }

  // The pixels of the result that show something of the source's `box`.
  QRect TargetOf(const QRect& box) const;
  // The source pixels that the result's `box` is made of.
  QRect SourceOf(const QRect& box) const;

  // Writes the result's pixels in `box` into `out`, the box's top-left
  // corner at out's (0, 0). `source` has the source size; both images are
  // Format_RGB32, and `out` is at least as large as the box.
  void Scale(const QImage& source, const QRect& box, QImage& out) const;

  // Scale in two halves, for a caller that keeps the first half's lines.
  // Across: the source row `from` scaled across, the result's columns
  // [left, left + width) of it into `line`.
  void Across(const std::uint32_t* from, int left, int width, std::uint32_t* line) const;
  // Down: the result's row `y`, `width` pixels, from `upper` and `lower`,
  // the lines Across gives for the source rows RowSources(y) names (from the
  // same column).
  void Down(int y, const std::uint32_t* upper, const std::uint32_t* lower, int width,
            std::uint32_t* out) const;
  // The source rows that the result's row `y` is made of; the same row
  // twice where it is one row alone.
  std::pair<int, int> RowSources(int y) const {
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    return {tap.first, tap.second};
  }

 private:
  // One column or row of the result: the two source pixels it is mixed
  // from and the weight of the second, out of 256 (0 where it is the first
  // pixel alone).
  struct Tap {
    int first;
    int second;
    unsigned weight;
  };
  static std::vector<Tap> Taps(int source, int target);
  // The result's pixels along an axis that show something of one source
  // pixel: from `first` to `last`.
  struct Reach {
    int first;
    int last;
  };
  static std::vector<Reach> Reaches(const std::vector<Tap>& taps, int source);

  QSize source_;
  QSize target_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<Reach> columnReaches_;
  std::vector<Reach> rowReaches_;
  // The columns' taps laid out for mixing many at once; the first source
  // pixel of each, and whether every column is one source pixel alone.
  MixColumns mixedColumns_;
  std::vector<std::uint32_t> columnFirst_;
  bool wholeColumns_ = true;
  // Scale's two lines of source rows scaled across, kept from one call to
  // the next.
  mutable std::array<std::vector<std::uint32_t>, 2> lines_;
};

}  // namespace tamsel::window
