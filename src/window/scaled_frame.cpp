#include "window/scaled_frame.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "window/pixel_rows.h"

namespace tamsel::window {

namespace {

// A row's changed span joins the rectangle of the rows above when the
// rectangle grows by no more than this many unchanged pixels: every
// rectangle costs some work of its own, as do the unchanged pixels in it.
constexpr int kWasteJoined = 128;

int Area(const QRect& r) { return r.width() * r.height(); }

// The rows of a 32-bit image, found without asking the image for each.
template <typename Pixel>
class Rows {
 public:
  template <typename Image>
  explicit Rows(Image& image)
      : first_(reinterpret_cast<Byte*>(image.bits())), stride_(image.bytesPerLine()) {}
  Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(first_ + y * stride_); }

 private:
  using Byte = std::conditional_t<std::is_const_v<Pixel>, const std::uint8_t, std::uint8_t>;
  Byte* first_;
  qsizetype stride_;
};

}  // namespace

ScaledFrame::ScaledFrame(QSize source, QSize target)
    : scaling_(source, target),
      seen_(source, QImage::Format_RGB32),
      across_(target.width(), source.height(), QImage::Format_RGB32) {}

void ScaledFrame::Update(const QImage& source, const QRect& box, std::vector<QRect>& changed) {
  const QRect whole(QPoint(0, 0), scaling_.Source());
  if (fresh_) {
    fresh_ = false;
    std::memcpy(seen_.bits(), source.constBits(), static_cast<std::size_t>(seen_.sizeInBytes()));
    Scale(whole);
    changed.push_back(whole);
    return;
  }
  const QRect clipped = box & whole;
  if (clipped.isEmpty()) return;
  QRect open;  // the rectangle the rows so far make, not yet closed
  const auto close = [&] {
    if (open.isEmpty()) return;
    Scale(open);
    changed.push_back(open);
    open = QRect();
  };
  const int left = clipped.left();
  const int width = clipped.width();
  const Rows<const std::uint32_t> nows(source);
  const Rows<std::uint32_t> befores(seen_);
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const std::uint32_t* now = nows[y] + left;
    std::uint32_t* before = befores[y] + left;
    const int first = FirstDifference(now, before, width);
    if (first == width) {
      close();
      continue;
    }
    const int last = first + LastDifference(now + first, before + first, width - first);
    std::memcpy(before + first, now + first, static_cast<std::size_t>(last - first + 1) * sizeof(std::uint32_t));
    const QRect span(left + first, y, last - first + 1, 1);
    // The span is the row below the open rectangle's last.
    const QRect joined(QPoint(std::min(open.left(), span.left()), open.top()),
                       QPoint(std::max(open.right(), span.right()), y));
    if (!open.isEmpty() && Area(joined) - Area(open) - Area(span) <= kWasteJoined) {
      open = joined;
    } else {
      close();
      open = span;
    }
  }
  close();
}

// The rows of `changed` scaled across again, in the result's columns that
// show something of it.
void ScaledFrame::Scale(const QRect& changed) {
  const QRect columns = scaling_.TargetOf(changed);
  if (columns.isEmpty()) return;
  const Rows<const std::uint32_t> seen(std::as_const(seen_));
  const Rows<std::uint32_t> across(across_);
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    scaling_.Across(seen[y], columns.left(), columns.width(), across[y] + columns.left());
  }
}

void ScaledFrame::Write(const QRect& box, std::uint8_t* out, qsizetype stride) const {
  const QRect clipped = box & QRect(QPoint(0, 0), scaling_.Target());
  if (clipped.isEmpty()) return;
  out += (clipped.top() - box.top()) * stride + (clipped.left() - box.left()) * 4;
  const Rows<const std::uint32_t> across(across_);
  for (int y = clipped.top(); y <= clipped.bottom(); ++y, out += stride) {
    const auto [upper, lower] = scaling_.RowSources(y);
    scaling_.Down(y, across[upper] + clipped.left(), across[lower] + clipped.left(), clipped.width(),
                  reinterpret_cast<std::uint32_t*>(out));
  }
}

}  // namespace tamsel::window
