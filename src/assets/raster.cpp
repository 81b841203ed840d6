/*
 * Paints hard-edged shapes straight into the bytes of 24-bit images. Dots and thick lines are both
 * broken down into FillBox calls, so its clipping covers them too and callers may pass coordinates
 * beyond the edges.
 */
#include "assets/raster.h"

#include <algorithm>

#include "common/bresenham.h"

namespace tamsel::assets {

QImage NewCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(kWhite);
  return image;
}

void FillBox(QImage& image, int left, int top, int right, int bottom,
             const QColor& colour) {
  // A box that is reversed or wholly outside ends with left > right or top > bottom, so nothing is
  // written.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image.width() - 1);
  bottom = std::min(bottom, image.height() - 1);
  const auto r = static_cast<uchar>(colour.red());
  const auto g = static_cast<uchar>(colour.green());
  const auto b = static_cast<uchar>(colour.blue());
  for (int y = top; y <= bottom; ++y) {
    // Rows are padded to four bytes (39 pixels take 120, not 117), hence a fresh scanLine for
    // each.
    uchar* pixel = image.scanLine(y) + 3 * left;
    for (int x = left; x <= right; ++x) {
      *pixel++ = r;
      *pixel++ = g;
      *pixel++ = b;
    }
  }
}

void DrawDottedColumn(QImage& image, int column, int top, int bottom, int step,
                      const QColor& colour) {
  // The step must be positive, or y never passes bottom.
  for (int y = top; y <= bottom; y += step) {
    FillBox(image, column, y, column, y, colour);
  }
}

namespace {

void DrawThickSegment(QImage& image, QPoint from, QPoint to,
                      const QColor& colour) {
  WalkLine(from.x(), from.y(), to.x(), to.y(), LineEnd::Drawn,
           [&](int x, int y) { FillBox(image, x, y, x + 1, y + 1, colour); });
}

}  // namespace

void DrawThickPolyline(QImage& image, std::span<const QPoint> points,
                       const QColor& colour) {
  // Fewer than two points draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    DrawThickSegment(image, points[i - 1], points[i], colour);
  }
}

}  // namespace tamsel::assets
