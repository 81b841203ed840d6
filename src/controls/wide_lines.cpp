#include "controls/wide_lines.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace tamsel::controls {

namespace {

// The pixels of one stroked segment, row by row, relative to its start.
struct Run {
  int dy;
  int left;
  int right;  // inclusive
};
using Mask = std::vector<Run>;

struct Key {
  int dx;
  int dy;
  int width;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return (static_cast<std::size_t>(static_cast<std::uint32_t>(k.dx)) * 0x9E3779B1u) ^
           (static_cast<std::size_t>(static_cast<std::uint32_t>(k.dy)) << 16) ^
           static_cast<std::size_t>(k.width);
  }
};

std::unordered_map<Key, Mask, KeyHash>& Masks() {
  static std::unordered_map<Key, Mask, KeyHash> masks;
  return masks;
}

// Qt strokes the segment once, on a white picture just large enough, and
// its black pixels become the mask.
Mask Draw(const Key& key) {
  const int margin = key.width + 2;
  const QPoint start(margin + std::max(0, -key.dx), margin + std::max(0, -key.dy));
  QImage picture(std::abs(key.dx) + 2 * margin + 1, std::abs(key.dy) + 2 * margin + 1, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, key.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(start, start + QPoint(key.dx, key.dy));
  }
  Mask mask;
  const QRgb black = qRgb(0, 0, 0);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (row[x] != black) continue;
      const int left = x;
      while (x + 1 < picture.width() && row[x + 1] == black) ++x;
      mask.push_back({y - start.y(), left - start.x(), x - start.x()});
    }
  }
  return mask;
}

const Mask& MaskOf(const Key& key) {
  auto& masks = Masks();
  if (auto found = masks.find(key); found != masks.end()) return found->second;
  if (masks.size() >= WideLines::kMaxMasks) masks.clear();
  return masks.emplace(key, Draw(key)).first->second;
}

}  // namespace

QImage* WideLines::Target(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image || painter.device() != device) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  const bool straight = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                        format == QImage::Format_ARGB32_Premultiplied;
  if (!straight || !image->isDetached() || image->devicePixelRatio() != 1.0) return nullptr;
  if (painter.deviceTransform().type() != QTransform::TxNone || painter.hasClipping()) return nullptr;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
      painter.testRenderHint(QPainter::Antialiasing)) {
    return nullptr;
  }
  return image;
}

void WideLines::Segment(QImage& image, QPoint from, QPoint to, int width, QRgb colour) {
  const Mask& mask = MaskOf({to.x() - from.x(), to.y() - from.y(), width});
  const int w = image.width();
  const int h = image.height();
  const qsizetype stride = image.bytesPerLine();
  uchar* bits = image.bits();
  const QRgb pixel = colour | 0xff000000u;
  for (const Run& run : mask) {
    const int y = from.y() + run.dy;
    if (y < 0 || y >= h) continue;
    const int left = std::max(0, from.x() + run.left);
    const int right = std::min(w - 1, from.x() + run.right);
    if (left > right) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + left, row + right + 1, pixel);
  }
}

void WideLines::Prepare(QPoint vector, int width) { MaskOf({vector.x(), vector.y(), width}); }

std::size_t WideLines::MaskCount() { return Masks().size(); }

}  // namespace tamsel::controls
