#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QtGlobal>
#include <optional>

class QImage;
class QPainter;

namespace tamsel::controls {

// Wide lines with round ends, drawn straight into a picture's pixels from
// masks that Qt drew once. Qt's aliased stroke of a polyline with round
// joins covers exactly the pixels of its segments stroked one by one with
// round ends, and a segment's pixels depend only on its direction, length
// and width, not on where it lies: so each segment is the mask Qt drew for
// its vector, moved to its place. Stroking costs Qt several thousand
// instructions a segment; copying a mask, a few per row.
class WideLines {
 public:
  // The 32-bit pixels of an image being painted.
  struct Pixels {
    uchar* bits;
    qsizetype stride;
    int width;
    int height;
  };

  // The pixels the painter paints into, if it paints straight into them as
  // they are: one of Qt's 32-bit formats, no transformation, no clip, plain
  // composition, no antialiasing, full opacity. Otherwise none, and lines
  // are left to Qt. They stay valid while the painter paints and nothing
  // else changes its image.
  static std::optional<Pixels> Target(QPainter& painter);

  // The widths drawn here: those whose strokes are known to equal Qt's
  // (wide_lines_test: random polylines; band_painting_test: every band
  // diagram).
  static bool Draws(int width) { return width == 2 || width == 3; }

  // Draws the segment from `from` to `to`, `width` pixels wide (a width
  // that Draws) with round ends, in an opaque colour, as Qt's aliased
  // stroke would.
  static void Segment(const Pixels& pixels, QPoint from, QPoint to, int width, QRgb colour);

  // A solid rectangle in an opaque colour, as QPainter::fillRect fills it.
  static void Fill(const Pixels& pixels, const QRect& rect, QRgb colour);

  // Has the masks of these segments drawn now, so that drawing them later
  // costs only the copy.
  static void Prepare(QPoint vector, int width);

  // The masks kept; they are forgotten all at once beyond kMaxMasks.
  static std::size_t MaskCount();
  static constexpr std::size_t kMaxMasks = 4096;
};

}  // namespace tamsel::controls
