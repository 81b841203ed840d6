#include "presentation/sharp_scaling.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tamsel::presentation {

namespace {

// Qt's smooth transformation steps along a span of the result in 16.16 fixed
// point, and the error of each step adds up along the span. Drawn in strips
// of this many pixels, each starting exactly where the scaling puts it, the
// blend stays within 1/2048 of a pixel of its place.
constexpr int kStrip = 32;

// A change of a row ends where this many unchanged pixels follow it, and a
// rectangle of changes where this many unchanged rows follow it.
constexpr int kGap = 8;

// Unchanged pixels that joining two changes into one rectangle may add.
constexpr int kWaste = 64;

int Area(const QRect& r) { return r.width() * r.height(); }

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
  // Changes that lie close together, across or down, make one rectangle;
  // things that move apart (an electron here, a dash of the current there)
  // stay apart, for every pixel of a rectangle is scaled and painted again.
  std::vector<QRect> open;  // rectangles with a change at most kGap rows up
  const int width = clipped.width();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + clipped.left();
    auto* before = reinterpret_cast<QRgb*>(seen_.scanLine(y)) + clipped.left();
    // Most rows of what was repainted are as they were.
    if (std::memcmp(now, before, static_cast<std::size_t>(width) * sizeof(QRgb)) != 0) {
      for (int x = 0; x < width;) {
        const int first = static_cast<int>(std::mismatch(now + x, now + width, before + x).first - now);
        if (first == width) break;
        int end = first + 1;  // past the run's last change
        for (int i = end; i < width && i - end < kGap; ++i) {
          if (now[i] != before[i]) end = i + 1;
        }
        std::copy(now + first, now + end, before + first);
        QRect run(clipped.left() + first, y, end - first, 1);
        for (auto it = open.begin(); it != open.end();) {
          const QRect joined = run.united(*it);
          if (Area(joined) - Area(run) - Area(*it) <= kWaste) {
            run = joined;
            it = open.erase(it);
          } else {
            ++it;
          }
        }
        open.push_back(run);
        x = end;
      }
    }
    const auto done =
        std::partition(open.begin(), open.end(), [&](const QRect& r) { return y - r.bottom() < kGap; });
    changed.insert(changed.end(), done, open.end());
    open.erase(done, open.end());
  }
  changed.insert(changed.end(), open.begin(), open.end());
  Enlarge(changed);
  return changed;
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
