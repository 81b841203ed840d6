#include "controls/wide_lines.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "controls/painted_image.h"

namespace tamsel::controls {

namespace {

// The pixels of one stroked segment, relative to its start: a run of pixels
// repeated on `rows` rows one below the other (a vertical line is one run).
struct Run {
  int dy;
  int left;
  int right;  // inclusive
  int rows;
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
      const Run run{y - start.y(), left - start.x(), x - start.x(), 1};
      if (!mask.runs.empty()) {
        Run& above = mask.runs.back();
        if (above.dy + above.rows == run.dy && above.left == run.left && above.right == run.right) {
          ++above.rows;
          continue;
        }
      }
      mask.runs.push_back(run);
    }
  }
  if (!mask.runs.empty()) {
    mask.top = mask.runs.front().dy;
    mask.bottom = mask.runs.back().dy + mask.runs.back().rows - 1;
    mask.left = std::min_element(mask.runs.begin(), mask.runs.end(), [](const Run& a, const Run& b) {
                  return a.left < b.left;
                })->left;
    mask.right = std::max_element(mask.runs.begin(), mask.runs.end(), [](const Run& a, const Run& b) {
                   return a.right < b.right;
                 })->right;
  }
  return mask;
}

// The short vectors that curves are made of are found in a table, without
// hashing: a mask, once made, stays where it is until all are forgotten.
constexpr int kNearX = 16;
constexpr int kNearY = 64;
using Near = std::array<const Mask*, 2 * (2 * kNearX + 1) * (2 * kNearY + 1)>;
Near& NearMasks() {
  static Near near{};
  return near;
}
inline const Mask** NearSlot(const Key& key) {
  if (key.width < 2 || key.width > 3 || std::abs(key.dx) > kNearX || std::abs(key.dy) > kNearY) return nullptr;
  const int index = ((key.width - 2) * (2 * kNearX + 1) + key.dx + kNearX) * (2 * kNearY + 1) + key.dy + kNearY;
  return &NearMasks()[static_cast<std::size_t>(index)];
}

[[gnu::noinline]] const Mask& MakeOrFind(const Key& key, const Mask** slot) {
  auto& masks = Masks();
  auto found = masks.find(key);
  if (found == masks.end()) {
    if (masks.size() >= WideLines::kMaxMasks) {
      masks.clear();
      NearMasks().fill(nullptr);
    }
    found = masks.emplace(key, Draw(key)).first;
  }
  if (slot) *slot = &found->second;
  return found->second;
}

inline const Mask& MaskOf(const Key& key) {
  const Mask** slot = NearSlot(key);
  if (slot && *slot) return **slot;
  return MakeOrFind(key, slot);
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

std::optional<WideLines::Pixels> WideLines::Target(QPainter& painter) {
  QImage* image = PaintedImage(painter);
  if (!image || painter.device() != image) return std::nullopt;
  const QImage::Format format = image->format();
  const bool straight = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                        format == QImage::Format_ARGB32_Premultiplied;
  if (!straight) return std::nullopt;
  if (painter.deviceTransform().type() != QTransform::TxNone || painter.hasClipping()) return std::nullopt;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
      painter.testRenderHint(QPainter::Antialiasing)) {
    return std::nullopt;
  }
  return Pixels{image->bits(), image->bytesPerLine(), image->width(), image->height()};
}

void WideLines::Segment(const Pixels& pixels, QPoint from, QPoint to, int width, QRgb colour) {
  const Mask& mask = MaskOf({to.x() - from.x(), to.y() - from.y(), width});
  const QRgb pixel = colour | 0xff000000u;
  const bool inside = from.y() + mask.top >= 0 && from.y() + mask.bottom < pixels.height &&
                      from.x() + mask.left >= 0 && from.x() + mask.right < pixels.width;
  if (inside) {
    for (const Run& run : mask.runs) {
      uchar* line = pixels.bits + (from.y() + run.dy) * pixels.stride;
      for (int k = 0; k < run.rows; ++k, line += pixels.stride) {
        auto* row = reinterpret_cast<QRgb*>(line);
        FillRun(row + from.x() + run.left, row + from.x() + run.right + 1, pixel);
      }
    }
    return;
  }
  for (const Run& run : mask.runs) {
    const int left = std::max(0, from.x() + run.left);
    const int right = std::min(pixels.width - 1, from.x() + run.right);
    if (left > right) continue;
    const int top = std::max(0, from.y() + run.dy);
    const int bottom = std::min(pixels.height - 1, from.y() + run.dy + run.rows - 1);
    for (int y = top; y <= bottom; ++y) {
      auto* row = reinterpret_cast<QRgb*>(pixels.bits + y * pixels.stride);
      FillRun(row + left, row + right + 1, pixel);
    }
  }
}

void WideLines::Fill(const Pixels& pixels, const QRect& rect, QRgb colour) {
  const QRect inside = rect & QRect(0, 0, pixels.width, pixels.height);
  const QRgb pixel = colour | 0xff000000u;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels.bits + y * pixels.stride);
    FillRun(row + inside.left(), row + inside.right() + 1, pixel);
  }
}

void WideLines::Prepare(QPoint vector, int width) { MaskOf({vector.x(), vector.y(), width}); }

std::size_t WideLines::MaskCount() { return Masks().size(); }

}  // namespace tamsel::controls
