#include "controls/wide_lines.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tamsel::controls {

namespace {

// The pixels of one stroked segment, row by row, relative to its start.
struct Run {
  int dy;
  int left;
  int right;  // inclusive
};
struct Mask {
  std::vector<Run> runs;
  // The box of the runs, relative to the start.
  int top = 0;
  int bottom = -1;
  int left = 0;
  int right = -1;
};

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
      mask.runs.push_back({y - start.y(), left - start.x(), x - start.x()});
    }
  }
  if (!mask.runs.empty()) {
    mask.top = mask.runs.front().dy;
    mask.bottom = mask.runs.back().dy;
    mask.left = std::min_element(mask.runs.begin(), mask.runs.end(), [](const Run& a, const Run& b) {
                  return a.left < b.left;
                })->left;
    mask.right = std::max_element(mask.runs.begin(), mask.runs.end(), [](const Run& a, const Run& b) {
                   return a.right < b.right;
                 })->right;
  }
  return mask;
}

// Neighbouring segments of a curve often have the same vector: the last
// mask found is asked first. Forgetting the masks forgets it too.
struct LastFound {
  Key key{0, 0, 0};
  const Mask* mask = nullptr;
};
LastFound last;

const Mask& MaskOf(const Key& key) {
  if (last.mask && last.key == key) return *last.mask;
  auto& masks = Masks();
  auto found = masks.find(key);
  if (found == masks.end()) {
    if (masks.size() >= WideLines::kMaxMasks) {
      masks.clear();
    }
    found = masks.emplace(key, Draw(key)).first;
  }
  last = {key, &found->second};
  return found->second;
}

// A run is a few pixels long, and each is written by two or three masks
// where segments meet: four pixels a store, the last four of a run written
// again where they overlap the store before.
void FillRun(QRgb* begin, QRgb* end, QRgb pixel) {
#if defined(__SSE2__)
  if (end - begin >= 4) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (QRgb* p = begin; p < end - 4; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), four);
    return;
  }
#endif
  for (QRgb* p = begin; p < end; ++p) *p = pixel;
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
  uchar* const bits = image.bits();
  const QRgb pixel = colour | 0xff000000u;
  const bool inside = from.y() + mask.top >= 0 && from.y() + mask.bottom < h && from.x() + mask.left >= 0 &&
                      from.x() + mask.right < w;
  if (inside) {
    for (const Run& run : mask.runs) {
      auto* row = reinterpret_cast<QRgb*>(bits + (from.y() + run.dy) * stride);
      FillRun(row + from.x() + run.left, row + from.x() + run.right + 1, pixel);
    }
    return;
  }
  for (const Run& run : mask.runs) {
    const int y = from.y() + run.dy;
    if (y < 0 || y >= h) continue;
    const int left = std::max(0, from.x() + run.left);
    const int right = std::min(w - 1, from.x() + run.right);
    if (left > right) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    FillRun(row + left, row + right + 1, pixel);
  }
}

void WideLines::Prepare(QPoint vector, int width) { MaskOf({vector.x(), vector.y(), width}); }

std::size_t WideLines::MaskCount() { return Masks().size(); }

}  // namespace tamsel::controls
