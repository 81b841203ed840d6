#pragma once

class QImage;
class QPainter;

namespace tamsel::controls {

// The image that the painter's engine writes into, where that is an image
// of its own (not shared with another) at one pixel for each of its pixels:
// code that writes pixels itself can write there. Null otherwise. The
// format, and whether the painter's transformation, clip and composition
// let the caller write, are the caller's to ask.
QImage* PaintedImage(QPainter& painter);

}  // namespace tamsel::controls
