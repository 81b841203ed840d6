#include "presentation/sharp_scaling.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace tamsel::presentation {

namespace {

// Qt's smooth transformation steps along a span of the result in 16.16 fixed
// point, and the error of each step adds up along the span. Drawn in strips
// of this many pixels, each starting exactly where the scaling puts it, every
// weight stays within a small part of 1/256 of the definition's.
constexpr int kStrip = 32;

// Unchanged pixels that joining the changes of a row to the rectangle of the
// rows above, or two rectangles, may add; past that they stay apart.
constexpr int kWasteJoined = 512;

// The next whole factor along an axis, 1 below 1.
int WholeFactor(int source, int target) { return std::max(1, (target + source - 1) / source); }

}  // namespace

SharpScaling::SharpScaling(QSize source, QSize target)
    : target_(target),
      factor_(WholeFactor(source.width(), target.width()), WholeFactor(source.height(), target.height())),
      seen_(source, QImage::Format_RGB32) {
  if (factor_ != QSize(1, 1)) {
    enlarged_ = QImage(source.width() * factor_.width(), source.height() * factor_.height(), QImage::Format_RGB32);
  }
}

std::vector<QRect> SharpScaling::Update(const QImage& source, const QRect& box) {
  const QRect whole = seen_.rect();
  std::vector<QRect> changed;
  if (fresh_) {
    fresh_ = false;
    seen_ = source.copy(whole).convertToFormat(QImage::Format_RGB32);
    changed.push_back(whole);
    Enlarge(changed);
    return changed;
  }
  const QRect clipped = box & whole;
  if (clipped.isEmpty()) return changed;
  // Rows that changed, one after another, make one rectangle as wide as
  // their changes, as long as that adds few pixels that did not change:
  // every pixel of a rectangle is scaled and painted again.
  QRect open;
  const auto close = [&] {
    if (open.isEmpty()) return;
    changed.push_back(open);
    open = QRect();
  };
  const auto area = [](const QRect& r) { return r.width() * r.height(); };
  const int width = clipped.width();
  const auto bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + clipped.left();
    auto* before = reinterpret_cast<QRgb*>(seen_.scanLine(y)) + clipped.left();
    // Most rows of what was repainted are as they were.
    if (std::memcmp(now, before, bytes) == 0) {
      close();
      continue;
    }
    const int first = static_cast<int>(std::mismatch(now, now + width, before).first - now);
    const auto last = std::mismatch(std::make_reverse_iterator(now + width), std::make_reverse_iterator(now + first),
                                    std::make_reverse_iterator(before + width));
    const int end = static_cast<int>(last.first.base() - now);
    std::copy(now + first, now + end, before + first);
    const QRect span(clipped.left() + first, y, end - first, 1);
    const QRect joined = open.united(span);
    if (!open.isEmpty() && area(joined) - area(open) - area(span) <= kWasteJoined) {
      open = joined;
    } else {
      close();
      open = span;
    }
  }
  close();
  // Rectangles near each other are joined the same way: each costs some
  // work of its own to scale and paint.
  std::vector<QRect> joined;
  for (const QRect& rect : changed) {
    const auto near = std::find_if(joined.begin(), joined.end(), [&](const QRect& other) {
      return area(other.united(rect)) - area(other) - area(rect) <= kWasteJoined;
    });
    if (near == joined.end()) {
      joined.push_back(rect);
    } else {
      *near = near->united(rect);
    }
  }
  Enlarge(joined);
  return joined;
}

// Repeated n times with Qt's plain (nearest pixel) scaling.
void SharpScaling::Enlarge(const std::vector<QRect>& boxes) {
  if (enlarged_.isNull() || boxes.empty()) return;
  const int nx = factor_.width();
  const int ny = factor_.height();
  QPainter painter(&enlarged_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& box : boxes) {
    painter.drawImage(QRect(box.x() * nx, box.y() * ny, box.width() * nx, box.height() * ny), seen_, box);
  }
}

// A pixel of the result mixes the two pixels of the enlarged picture nearest
// its centre, and is at least as large as one of them: a source pixel reaches
// the result's pixels its block covers, and one more at each side at most.
QRect SharpScaling::TargetOf(const QRect& box) const {
  const double sx = static_cast<double>(target_.width()) / seen_.width();
  const double sy = static_cast<double>(target_.height()) / seen_.height();
  const QRectF mapped(box.x() * sx, box.y() * sy, box.width() * sx, box.height() * sy);
  return mapped.toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), target_);
}

// Each strip is drawn from the few pixels of the picture round it, with the
// whole picture's transformation: the same pixels as drawing it whole, for
// the work of the strip alone.
void SharpScaling::Paint(QPainter& painter, const QRect& box) const {
  const QImage& picture = enlarged_.isNull() ? seen_ : enlarged_;
  const double sx = static_cast<double>(target_.width()) / picture.width();
  const double sy = static_cast<double>(target_.height()) / picture.height();
  // At a whole factor the enlarged picture is the result as it is.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.size() != target_);
  for (int left = box.left(); left <= box.right(); left += kStrip) {
    const QRect strip(left, box.top(), std::min(kStrip, box.right() + 1 - left), box.height());
    const QRect source =
        QRectF(strip.x() / sx, strip.y() / sy, strip.width() / sx, strip.height() / sy).toAlignedRect().adjusted(
            -2, -2, 2, 2) &
        picture.rect();
    painter.setClipRect(strip);
    painter.save();
    painter.scale(sx, sy);
    painter.drawImage(QPointF(source.topLeft()), picture, QRectF(source));
    painter.restore();
  }
  painter.setClipping(false);
}

}  // namespace tamsel::presentation
