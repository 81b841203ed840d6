#include "presentation/sharp_scaling.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tamsel::presentation {

namespace {

// Qt's smooth transformation steps along a span of the result in 16.16 fixed
// point, and the error of each step adds up along the span. Drawn in strips
// of this many pixels, each starting exactly where the scaling puts it, the
// blend stays within 1/2048 of a pixel of its place.
constexpr int kStrip = 32;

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
    Enlarge(whole);
    changed.push_back(whole);
    return changed;
  }
  const QRect clipped = box & whole;
  if (clipped.isEmpty()) return changed;
  // Rows in a row that changed make one rectangle, as wide as their changes.
  QRect open;
  const auto close = [&] {
    if (open.isEmpty()) return;
    Enlarge(open);
    changed.push_back(open);
    open = QRect();
  };
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + clipped.left();
    auto* before = reinterpret_cast<QRgb*>(seen_.scanLine(y)) + clipped.left();
    const int width = clipped.width();
    const int first = static_cast<int>(std::mismatch(now, now + width, before).first - now);
    if (first == width) {
      close();
      continue;
    }
    const auto last = std::mismatch(std::make_reverse_iterator(now + width), std::make_reverse_iterator(now + first),
                                    std::make_reverse_iterator(before + width));
    const int end = static_cast<int>(last.first.base() - now);
    std::copy(now + first, now + end, before + first);
    const QRect span(clipped.left() + first, y, end - first, 1);
    open = open.isEmpty() ? span : open.united(span);
  }
  close();
  return changed;
}

// Repeated n times with Qt's plain (nearest pixel) scaling.
void SharpScaling::Enlarge(const QRect& box) {
  if (enlarged_.isNull()) return;
  const int nx = factor_.width();
  const int ny = factor_.height();
  QPainter painter(&enlarged_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(box.x() * nx, box.y() * ny, box.width() * nx, box.height() * ny), seen_, box);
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

void SharpScaling::Paint(QPainter& painter, const QRect& box) const {
  const QImage& picture = enlarged_.isNull() ? seen_ : enlarged_;
  const QRectF whole(QPointF(0, 0), QSizeF(target_));
  // At a whole factor the enlarged picture is the result as it is.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.size() != target_);
  for (int left = box.left(); left <= box.right(); left += kStrip) {
    painter.setClipRect(QRect(left, box.top(), std::min(kStrip, box.right() + 1 - left), box.height()));
    painter.drawImage(whole, picture);
  }
  painter.setClipping(false);
}

}  // namespace tamsel::presentation
