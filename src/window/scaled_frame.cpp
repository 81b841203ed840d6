#include "window/scaled_frame.h"

#include <algorithm>
#include <cstring>

#include "window/pixel_rows.h"

namespace tamsel::window {

namespace {

// A row's changed span joins the rectangle of the rows above when the
// rectangle grows by no more than this many unchanged pixels: every
// rectangle costs some work of its own, as do the unchanged pixels in it.
constexpr int kWasteJoined = 128;

int Area(const QRect& r) { return r.width() * r.height(); }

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
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    const auto* now = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y)) + left;
    auto* before = reinterpret_cast<std::uint32_t*>(seen_.scanLine(y)) + left;
    const int first = FirstDifference(now, before, width);
    if (first == width) {
      close();
      continue;
    }
    const int last = first + LastDifference(now + first, before + first, width - first);
    std::memcpy(before + first, now + first, static_cast<std::size_t>(last - first + 1) * sizeof(std::uint32_t));
    const QRect span(left + first, y, last - first + 1, 1);
    const QRect joined = open.isEmpty() ? span : open.united(span);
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
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    scaling_.Across(reinterpret_cast<const std::uint32_t*>(seen_.constScanLine(y)), columns.left(),
                    columns.width(), reinterpret_cast<std::uint32_t*>(across_.scanLine(y)) + columns.left());
  }
}

void ScaledFrame::Write(const QRect& box, std::uint8_t* out, qsizetype stride) const {
  const QRect clipped = box & QRect(QPoint(0, 0), scaling_.Target());
  if (clipped.isEmpty()) return;
  out += (clipped.top() - box.top()) * stride + (clipped.left() - box.left()) * 4;
  const auto line = [this, &clipped](int row) {
    return reinterpret_cast<const std::uint32_t*>(across_.constScanLine(row)) + clipped.left();
  };
  for (int y = clipped.top(); y <= clipped.bottom(); ++y, out += stride) {
    const auto [upper, lower] = scaling_.RowSources(y);
    scaling_.Down(y, line(upper), line(lower), clipped.width(), reinterpret_cast<std::uint32_t*>(out));
  }
}

}  // namespace tamsel::window
