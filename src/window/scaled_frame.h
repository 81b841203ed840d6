#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "window/sharp_scaling.h"

namespace tamsel::window {

// A picture kept scaled. It keeps the source as it last saw it and every
// row of the source scaled across. Told that a part of the source was drawn
// again, it finds the pixels that really changed and scales only their rows
// across again; any part of the result then costs no more than copying or
// mixing two such rows for each of its rows. The pixels are those
// SharpScaling::Scale gives.
class ScaledFrame {
 public:
  ScaledFrame(QSize source, QSize target);

  const SharpScaling& Scaling() const { return scaling_; }

  // The source (Format_RGB32, of the source size) was drawn again in `box`.
  // Adds to `changed` the rectangles of source pixels that differ from
  // those it last saw (the first call: the whole source).
  void Update(const QImage& source, const QRect& box, std::vector<QRect>& changed);

  // Writes the result's pixels in `box` (inside the target) to `out`, 32-bit
  // pixels whose rows are `stride` bytes apart, the box's top-left corner
  // at out's first pixel.
  void Write(const QRect& box, std::uint8_t* out, qsizetype stride) const;

 private:
  void Scale(const QRect& changed);

  SharpScaling scaling_;
  QImage seen_;    // the source as it was last scaled
  QImage across_;  // its rows scaled across: target width, source height
  bool fresh_ = true;
};

}  // namespace tamsel::window
